/*
 * Shows a centred card saying that a red packet could not be paid, with a button that closes the
 * page. The window's input supplies the texts, and built-in ones replace those it lacks.
 */
#include "pages/activities/scrapingactivity/award_fail_page.h"

#include "pages/activities/scrapingactivity/common.h"
#include "pages/common/scrolling_block.h"

namespace kovira::activities::scrapingactivity {

void AwardFailPage::build() {
    const Map input = context_.window().extraInitMap();
    Label title = Label(input.text("title", "红包发放失败通知")).font(TITLE).color(INK);
    Label desc = Label(input.text("desc", "因您的支付宝信息错误，红包未发放成功。")).font(14).color(INK_SECONDARY);
    Label button = redButton(input.text("buttonText", "我知道了")).onTap([this] { context_.navigator().close(); });

    // However long the texts, the card keeps clear of the system bars: they scroll above the button, which stays.
    List texts =
        scrollingBlock(VStack{title.lines(0).align(Center), desc.lines(0).lineSpacing(4).align(Center).marginTop(14)}
                           .alignChildren(CenterHorizontal)
                           .width(MatchParent));
    // The texts take the weight and the button a fixed height, so a shortage of room falls on the
    // texts.
    VStack card{texts.weight(1), button.height(50).minWidth(180).marginTop(24)};
    card.alignChildren(CenterHorizontal).padding(30, 24, 26, 24).background(WHITE).radius(CARD_RADIUS);
    // One value serves above and below, which keeps the card centred even where the system bars
    // differ in height.
    const double vertical = context_.window().safeArea().centredClearance() + SIDE_MARGIN;
    context_.window().add(
        ZStack{card.width(MatchParent).margins(vertical, 30, vertical, 30).gravity(Center)}.fillParent());
    popShow(context_);
}

}  // namespace kovira::activities::scrapingactivity
