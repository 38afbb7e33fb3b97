#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/view/view.h"

namespace kovira {

class CommentBar;
class Context;

/// The native app's text-input bar. It rests at the bottom of its own box, and rides on the keyboard whatever the size
/// of that box. Outside the bar, touches reach what lies beneath.
class KVCommentView : public Styled<KVCommentView> {
public:
    explicit KVCommentView(Context& context);

    KVCommentView& setText(std::string_view text);
    std::string getText() const;
    KVCommentView& setPlaceholder(std::string_view text);
    /// In characters. There is no cap unless one is set.
    KVCommentView& setMaxLength(int characters);

    KVCommentView& setTextViewBackgroundColor(Color color);
    /// The bar at rest.
    KVCommentView& setOriginBackgroundColor(Color color);
    /// The bar while the keyboard is up.
    KVCommentView& setResponderBackgroundColor(Color color);
    /// What dims the window while the keyboard is up. Clear unless set.
    KVCommentView& setOverlayViewColor(Color color);

    // These two are on unless switched off.
    KVCommentView& setHasShowSendIcon(bool value);
    /// Whether sending lowers the keyboard. The text stays either way.
    KVCommentView& setHasSendAutoDismiss(bool value);

    // These are off unless switched on.
    KVCommentView& setHasShowSendTextBtn(bool value);
    KVCommentView& setHasShowContentCount(bool value);
    /// Whether a blank text can be sent.
    KVCommentView& setHasContentEmpty(bool value);
    KVCommentView& hasShowGradualShade(bool value);

    KVCommentView& setSendCommentCallback(std::function<void(const std::string& text)> callback);
    /// Called once for every showing of the keyboard, whoever raised it.
    KVCommentView& setBeginShowKeyboardCallback(std::function<void()> callback);
    /// Called once for every hiding of the keyboard, also the page's own.
    KVCommentView& setBeginDismissKeyboardCallback(std::function<void()> callback);

    void showKeyboard();
    void dismissKeyboard();
    /// Raises the keyboard, and for as long as it is up lifts the list so that the anchor, a view in one of its rows,
    /// stays in sight above the bar.
    void moveComment(const ViewHandle& list, const ViewHandle& anchor);

private:
    explicit KVCommentView(CommentBar& bar);

    CommentBar* bar_;
};

}  // namespace kovira
