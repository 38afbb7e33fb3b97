/*
 * Builds the frame that the pop-ups share: a full-screen root with one card, on which the title
 * block, the page's body and the button stand in a column under the close icon. The title, the
 * button's text and its route are read from the window's input map. Both ways out clear the root's
 * dimming before they call the navigator.
 */
#include "pages/activities/activityprops2/popup/popup_page.h"

#include "pages/activities/props/blocks.h"
#include "pages/common/scrolling_block.h"

namespace kovira::activities::activityprops2 {

View PopupPage::show(std::string_view defaultTitle, const View& texts, const View& body, Animation closing,
                     const std::function<void()>& onGo) {
    const Label title = Label(input_.text("title", defaultTitle))
                            .font(TITLE)
                            .color(BLACK)
                            .lines(0)
                            .align(Center)
                            .margins(22, 22, 0, 22);
    // Only a block too tall for the card's room gives way: it keeps every line and scrolls, while the close icon and
    // the button stay on the card.
    List block = scrollingBlock(VStack{title, texts}.alignChildren(CenterHorizontal).width(MatchParent));
    const View card =
        ZStack{VStack{block.weight(1), body, buildBtn(onGo)}.alignChildren(CenterHorizontal).width(MatchParent),
               buildClose(closing)}
            .width(MatchParent)
            .padding(15, 15, 15, 15)
            .radius(CARD_RADIUS)
            .background(WHITE);
    context_.window().add(root_.add(card));
    // The card is already in the window here; the page sets its gravity and margins afterwards.
    return card;
}

Label PopupPage::newNote(std::string_view text) {
    return Label(text).font(14).color(BLACK.withAlpha(0.45)).lineSpacing(3).align(Center);
}

View PopupPage::buildClose(Animation closing) {
    return Image(hostImage("/s1/u/hfbahhidf/icon_props2_close@3x.png"))
        .size(24, 24)
        .gravity(Right)
        .onTap([this, closing] {
            root_.background(CLEAR);
            context_.navigator().close(closing);
        });
}

View PopupPage::buildBtn(const std::function<void()>& onGo) {
    // `onGo` is captured as a copy, since the parameter is only a reference and the tap comes
    // after `show` has returned.
    return props::SingleButton(input_.text("btnText", "立即使用"), ACCENT).margins(24, 0, 0, 0).onTap([this, onGo] {
        root_.background(CLEAR);
        // A page may pass no `onGo`, and calling an empty `std::function` would throw.
        if (onGo) onGo();
        context_.navigator().openAndClose(Route::parse(input_.text("clickGoto")));
    });
}

}  // namespace kovira::activities::activityprops2
