#pragma once

#include "pages/common/kit.h"

namespace kovira::activities::activityprops2 {

/// What the two pop-ups share: a white card over the dimmed page, with a close icon, a title and one button.
class PopupPage {
public:
    explicit PopupPage(Context& context) : context_(context) {}

protected:
    /// Adds the pop-up to the window, and returns its card for the page to place. The title is the input's, else
    /// `defaultTitle`; `texts` follow it, and `body` follows them. However long the texts, the card stays on the
    /// screen: the title and `texts` scroll inside it. `onGo` is told of the button's tap before its route opens.
    View show(std::string_view defaultTitle, const View& texts, const View& body, Animation closing,
              const std::function<void()>& onGo = {});
    /// Dimmed text on the card.
    static Label newNote(std::string_view text);

    Context& context_;
    Map input_ = context_.window().extraInitMap();

private:
    View buildClose(Animation closing);
    View buildBtn(const std::function<void()>& onGo);

    ZStack root_ = ZStack().fillParent().background(BLACK.withAlpha(0.35));
};

}  // namespace kovira::activities::activityprops2
