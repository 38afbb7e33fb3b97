/*
 * Declares the settings bundle, whose entries pair a name and a title with the function that
 * builds the page and the way it is presented. The routes lead from route names to entries:
 * `EditNamePage`, which the profile page opens, ends at `changeusernameIndexNuv` and so builds
 * `KVChangeUserName`.
 */
#include "host/shell/bundle.h"

#include "pages/common/build_page.h"
#include "pages/personal/PersonalCenter/changeusername/kv_change_user_name.h"
#include "pages/personal/PersonalCenter/editInformation/kv_edit_information.h"
#include "pages/personal/PersonalCenter/entries.h"
#include "pages/personal/PersonalCenter/generalSettings/kv_general_settings.h"
#include "pages/personal/PersonalCenter/personalCenter/kv_personal_center.h"
#include "pages/personal/PersonalCenter/secondaryGeneralSettings/kv_secondary_general_settings.h"

namespace kovira::personal::personalcenter {

Bundle bundle() {
    // None of these has a control that closes it.
    const Presentation sheet = Presentation::sheet().withIndicator();
    // The profile page alone is presented as a page and not as a sheet; its title bar has a back
    // control. A route's second name repeats an entry's, so both change together.
    return {
        .folder = BUNDLE_FOLDER,
        .id = BUNDLE_ID,
        .version = "4.2.0",
        .entries = {{"personalCenterIndexNuv", "设置", buildPage<home::KVPersonalCenter>, sheet},
                    {GROUPS_ENTRY, "通用设置", buildPage<groups::KVGeneralSettings>, sheet},
                    {SWITCHES_ENTRY, "设置开关", buildPage<switches::KVSecondaryGeneralSettings>, sheet},
                    {"editInformationIndexNuv", "编辑资料", buildPage<edit::KVEditInformation>, Presentation::page()},
                    {"changeusernameIndexNuv", "修改昵称", buildPage<KVChangeUserName>, sheet}},
        .routes = {{"KVPersonalSettingCenter", "personalCenterIndexNuv"},
                   {"KVEditInformation", "editInformationIndexNuv"},
                   {"EditNamePage", "changeusernameIndexNuv"}},
    };
}

}  // namespace kovira::personal::personalcenter
