#pragma once

#include <string>
#include <string_view>

#include "host/view/node.h"
#include "host/view/text_input.h"

namespace kovira {

/// Holds an input's text. The cursor, the selection and the input method's composition are the back end's.
class InputNode final : public Node {
public:
    struct Options {
        std::string placeholder;
        Font font{17};
        Color color = WHITE;
        Color placeholderColor = WHITE.withAlpha(0.3);
        Color cursorColor{255, 177, 203};
        Gravity alignment = Left;
        int maxLength = 0;
        KeyboardKind keyboard = KeyboardKind::Text;
        ReturnKey returnKey = ReturnKey::Done;
    };

    struct Callbacks {
        std::function<void(const std::string&)> change;
        std::function<void()> returnPressed;
        std::function<void(bool)> focusChange;
    };

    Content content() const override { return Content::Input; }

    const Options& options() const { return options_; }
    const std::string& text() const { return text_; }
    bool hasFocus() const;

    /// The user made this of the text. It is made UTF-8, and held to the length cap and to what the keyboard can type.
    void edit(std::string_view text);
    void pressReturn();
    /// Called by the keyboard when it comes to this input or leaves it.
    void focusChanged(bool focused);

    Options& changeOptions();
    /// Cuts a longer text that the input holds to the new cap.
    void setMaxLength(int characters);
    Callbacks& changeCallbacks() { return callbacks_; }
    /// Replaces what is not UTF-8, drops what the keyboard cannot type (a line break above all), and keeps no more
    /// characters than the length cap.
    void setText(std::string_view text);
    void focus();
    void unfocus();

    void dropCallbacks() override;

protected:
    Size measureContent(Constraint width, Constraint height) override;
    void enteredStage() override;
    void leavingStage() override { unfocus(); }

private:
    Options options_;
    Callbacks callbacks_;
    std::string text_;
    bool awaitsFocus_ = false;
};

}  // namespace kovira
