/*
 * Gathers the shout pages in one bundle: two entries are started here and two by the auto-listen
 * pages. The history entry also ties its page to the window's disappearing and destruction, since
 * that page holds a player and shared state to let go of. The alias is the folder name under which
 * the history page addresses the recall sheet.
 */
#include "host/shell/bundle.h"

#include "pages/shouts/auto_listen/shout_guide_list_page.h"
#include "pages/shouts/auto_listen/shout_setting_list_page.h"
#include "pages/shouts/speak/delete_dialog_page.h"
#include "pages/shouts/speak/speak_history_page.h"

namespace kovira::shouts::speak {
namespace {

void historyMain(Context& context) {
    const Map input = context.window().urlParams();
    auto& page =
        context.make<SpeakHistoryPage>(input.text("remoteId"), input.text("remoteAvatar"), input.text("remoteName"));
    page.onCreate();
    // Both callbacks hold a reference, so the page has to live until the window's last event.
    context.window().onDisappear([&page] { page.onPause(); });
    context.window().onDestroy([&page] { page.onDestroy(); });
}

void delMain(Context& context) {
    const Map input = context.window().urlParams();
    // These keys must match the ones that the history page's long press puts into the sheet's URL.
    context.make<DeleteDialogPage>(input.text("remoteId"), input.text("feedId")).onCreate();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "speak",
        .id = 1004617,
        .version = "1.1.0",
        .entries = {{"historyIndexNuv", "喊话记录", historyMain, Presentation::sheet()},
                    {"deleteIndexNuv", "撤回喊话", delMain,
                     Presentation::sheet(DeleteDialogPage::HEIGHT).withIndicator()},
                    {"guideIndexNuv", "自动收听引导", guideMain, Presentation::page()},
                    {"autoPlayIndexNuv", "自动收听建议", autoPlaymain,
                     Presentation::sheet(ShoutSettingListPage::HEIGHT)}},
        .aliases = {"speakhistory"},
    };
}

}  // namespace kovira::shouts::speak
