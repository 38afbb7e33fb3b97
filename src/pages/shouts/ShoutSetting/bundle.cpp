/*
 * Offers the auto-listen prompt as a bundle of its own, in a sheet of the page's own height,
 * started by the shared `autoPlaymain`.
 */
#include "host/shell/bundle.h"

#include "pages/shouts/auto_listen/shout_setting_list_page.h"

namespace kovira::shouts::shoutsetting {

Bundle bundle() {
    return {
        .folder = "ShoutSetting",
        .id = 1003610,
        .version = "1.1.0",
        .entries = {{"indexNuv", "自动收听建议（独立版）", autoPlaymain,
                     Presentation::sheet(ShoutSettingListPage::HEIGHT)}},
    };
}

}  // namespace kovira::shouts::shoutsetting
