/*
 * Asks for confirmation before an official reward is unticked. The sheet changes no prize itself:
 * confirming posts an event to the card maker, and both buttons close the sheet.
 */
#include "pages/activities/scrapingactivity/make/red_wallet_page.h"

#include "pages/activities/scrapingactivity/common.h"

namespace kovira::activities::scrapingactivity {

void RedWalletPage::build() {
    context_.track("cancel_red_pocket_window");

    Label message("该奖励为官方提供，含有现金红包、专属道具、代金劵等，确认取消该奖励吗？");
    message.font(17).bold().color(INK).lines(4).lineSpacing(4).align(Center);
    Label cancel =
        redButton("确定取消").color(INK).background(WHITE).border(0.5, HAIRLINE).onTap([this] { confirm(); });
    // Closes without an event, so the reward stays ticked.
    Label keep = redButton("先不了").onTap([this] { context_.navigator().close(); });

    context_.window().add(VStack{message.weight(1).margins(20, 36, 0, 36),
                                 HStack{cancel.width(130), keep.width(130)}.spacing(20).marginBottom(44)}
                              .alignChildren(CenterHorizontal)
                              .fillParent()
                              .background(CREAM));
}

// Sends back the type that the maker put into the route's init map, which tells `cancelReward`
// what kind of row to untick.
void RedWalletPage::confirm() {
    postEvent(context_, CONFIRM_CANCEL_SCRATCH, ALL_RUNTIMES,
              Map{{"type", context_.window().extraInitMap().text("type")}});
    context_.navigator().close();
}

}  // namespace kovira::activities::scrapingactivity
