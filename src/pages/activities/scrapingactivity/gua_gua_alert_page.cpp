/*
 * Shows the pop-up for a scratch card that a friend has sent: a header picture over a cream panel
 * with sender, card picture, tip and button. `build` assembles it from the input map and then
 * reports the showing. The button leads to `look`, which records the tap and moves on to the
 * card's route.
 */
#include "pages/activities/scrapingactivity/gua_gua_alert_page.h"

#include "pages/activities/scrapingactivity/common.h"
#include "pages/common/avatar.h"
#include "pages/common/value_or.h"

namespace kovira::activities::scrapingactivity {
namespace {

/// Of the card's picture, and so of all that the panel holds.
constexpr double CONTENT_WIDTH = 269;

}  // namespace

void GuaGuaAlertPage::build() {
    // The column itself fills the window with the dimming colour, so the page needs no backdrop
    // from outside.
    context_.window().add(
        VStack{Image(hostImage("/s1/u/hfbahhidf/guagua_bg.png")).fit().size(MatchParent, 130), createContentView()}
            .alignChildren(Center)
            .fillParent()
            .background(DIMMING));
    popShow(context_);
}

View GuaGuaAlertPage::createContentView() {
    Label tip = Label(input_.text("tip")).font(14).color(INK_SECONDARY).lines(2).align(Center);
    // The rows share `CONTENT_WIDTH`, so they line up at both edges; with the side padding the
    // panel is 269 + 18 + 18 = 305 wide.
    return VStack{createImageAndTextView(),
                  Image(hostImage("/s1/u/hfbahhidf/guagua_text.png")).size(CONTENT_WIDTH, 148),
                  tip.width(CONTENT_WIDTH), redButton(input_.text("buttonText")).width(202).onTap([this] { look(); })}
        .spacing(16)
        .alignChildren(CenterHorizontal)
        .padding(24, 18, 24, 18)
        .background(CREAM)
        .radius(30);
}

View GuaGuaAlertPage::createImageAndTextView() const {
    Image banner = Image(hostImage("/s1/u/hfbahhidf/guagua_right_text.png")).mode(ContentMode::Stretch);
    Label text = Label(input_.text("text")).font(14).medium().color(INK);
    // The banner takes what the avatar and the gap leave, 269 - 34 - 6 = 229, and is stretched to
    // it. The text lies over the banner, so its margins keep it inside the drawn shape.
    return HStack{roundImage(34).background(AVATAR_BLANK).url(input_.text("avatar")),
                  ZStack{banner.fillParent(), text.fillParent().margins(0, 10, 0, 18)}.height(36).weight(1)}
        .spacing(6)
        .alignChildren(CenterVertical)
        .width(CONTENT_WIDTH);
}

void GuaGuaAlertPage::look() {
    // Recorded before the navigation, which closes this page. Missing ids are sent as empty
    // strings, so the event keeps both keys.
    context_.track("guaguale_scratch_window_click",
                   {{"invite_id", valueOr(input_, "inviter", "")}, {"card_id", valueOr(input_, "guagualeId", "")}});
    context_.navigator().openAndClose(Route::parse(input_.text("buttonGoto")));
}

}  // namespace kovira::activities::scrapingactivity
