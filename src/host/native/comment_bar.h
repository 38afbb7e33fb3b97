#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/view/label.h"
#include "host/view/stack.h"
#include "host/view/text_input.h"

namespace kovira {

class Context;

/// What stands behind a `KVCommentView`. The page's runtime owns it.
class CommentBar {
public:
    struct Options {
        int maxLength = 0;
        Color fieldColor{43, 43, 43};
        Color restingColor = GROUND;
        Color typingColor = GROUND;
        Color dimmingColor = CLEAR;
        bool showsSendIcon = true;
        bool showsSendText = false;
        bool showsCount = false;
        bool showsShade = false;
        bool sendsBlankText = false;
        bool dismissesOnSend = true;
        std::function<void(const std::string&)> onSend;
        std::function<void()> onShow;
        std::function<void()> onDismiss;
    };

    explicit CommentBar(Context& context);

    std::shared_ptr<Node> root() const;
    TextInput& input() { return input_; }
    template <class Field>
    void set(Field Options::*option, Field value) {
        options_.*option = std::move(value);
        refresh();
    }

    void showKeyboard();
    void dismissKeyboard();
    void keepInSight(const ViewHandle& list, const ViewHandle& anchor);

private:
    class Dock;

    /// A list that has been lifted, or is about to be.
    struct Lift {
        View list;
        View anchor;
        double distance = 0;
    };

    void setTyping(bool isTyping);
    void catchStrayTaps();
    void liftList();
    void shiftList(double distance);
    bool canSend() const;
    void send();
    void refresh();

    Context& context_;
    Options options_;
    bool isTyping_ = false;
    double keyboardHeight_ = 0;
    std::optional<Lift> lift_;

    std::shared_ptr<Dock> dock_;
    View dimming_;
    View strayTapCatcher_;
    View shade_;
    VStack bar_;
    HStack field_;
    TextInput input_;
    Label count_;
    Label sendIcon_{"↑"};
    Label sendText_{"发送"};
};

}  // namespace kovira
