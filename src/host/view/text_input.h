#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/view/paragraph.h"
#include "host/view/view.h"

namespace kovira {

enum class KeyboardKind { Text, Number };
enum class ReturnKey { Done, Next, Search, Send };

/// One line of text that the user edits. A tap focuses it.
class TextInput : public Styled<TextInput> {
public:
    TextInput();

    /// Tells the change handler at once if the text changes.
    TextInput& text(std::string_view value);
    const std::string& text() const;
    TextInput& placeholder(std::string_view value);
    TextInput& placeholderColor(Color value);
    TextInput& font(double size);
    TextInput& font(Font value);
    TextInput& color(Color value);
    TextInput& cursorColor(Color value);
    TextInput& align(Gravity value);
    /// The most characters that it holds, typed or set from code; 0 for any number.
    TextInput& maxLength(int characters);
    TextInput& keyboard(KeyboardKind value);
    TextInput& returnKey(ReturnKey value);

    TextInput& onChange(std::function<void(const std::string& text)> handler);
    TextInput& onReturn(std::function<void()> handler);
    TextInput& onFocusChange(std::function<void(bool focused)> handler);

    /// Raises the keyboard. An input that is not in a window yet takes the focus when it gets there.
    void focus();
    void unfocus();
    bool hasFocus() const;
};

}  // namespace kovira
