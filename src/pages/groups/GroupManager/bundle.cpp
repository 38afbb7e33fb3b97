/*
 * Registers a chat room's member list, notification and settings pages. The list is a full page,
 * and the other two are sheets that its header buttons open.
 */
#include "host/shell/bundle.h"

#include "pages/groups/GroupManager/common.h"
#include "pages/groups/GroupManager/member/group_list_page.h"
#include "pages/groups/GroupManager/notify/group_notify_page.h"
#include "pages/groups/GroupManager/setting/group_setting_page.h"

namespace kovira::groups::groupmanager {
namespace {

void initMemberView(Context& context) {
    context.make<GroupListPage>().build();
}

void initNotify(Context& context) {
    context.make<GroupNotifyPage>().build();
}

void initSetting(Context& context) {
    context.make<GroupSettingPage>().build();
}

}  // namespace

// The folder, id and entry names also make up the URLs that GroupHeaderCell builds. The first two
// are shared constants, but an entry renamed here must be renamed there too.
Bundle bundle() {
    return {
        .folder = BUNDLE_FOLDER,
        .id = BUNDLE_ID,
        .version = "2.1.0",
        .entries = {{"memberIndexNuv", "聊天室成员", initMemberView, Presentation::page()},
                    {"notifyIndexNuv", "聊天室通知", initNotify, Presentation::sheet(NOTIFY_SHEET_HEIGHT)},
                    {"settingIndexNuv", "聊天室设置", initSetting, Presentation::sheet()}},
    };
}

}  // namespace kovira::groups::groupmanager
