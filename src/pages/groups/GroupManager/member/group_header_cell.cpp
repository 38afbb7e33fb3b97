/*
 * Draws the three round buttons above a room's member list and opens what each stands for. build
 * lays them out, and fillData stores the room's id and name, which the tap handlers read. Settings
 * and notifications open as sheets of this same bundle by URL, while sharing opens the invite
 * sheet by its route name.
 */
#include "pages/groups/GroupManager/member/group_header_cell.h"

#include "pages/groups/GroupManager/common.h"
#include "runtime/foundation/app_config_util.h"

namespace kovira::groups::groupmanager {
namespace {

constexpr double BUTTON_WIDTH = 55;
constexpr double DEFAULT_SCREEN_WIDTH = 350;

/// An icon on a disc, above its name.
View groupButtonView(std::string_view name, std::string_view iconPath) {
    return VStack{ZStack{Image(hostImage(iconPath)).size(24, 24).gravity(Center)}
                      .size(BUTTON_WIDTH, BUTTON_WIDTH)
                      .round()
                      .background(OUTLINE),
                  Label(name).font(CAPTION).color(TEXT_SECONDARY).marginTop(8)}
        .alignChildren(CenterHorizontal)
        .width(BUTTON_WIDTH);
}

}  // namespace

void GroupHeaderCell::build(Cell cell) {
    // Splits the width left by three buttons into four equal gaps: left edge, two between, right
    // edge. At a width of 375 that is (375 - 165) / 4 = 52.5. Only the left edge and the spacing
    // are set below; the right gap is what remains.
    const double margin = (context_.device().screenWidth(DEFAULT_SCREEN_WIDTH) - 3 * BUTTON_WIDTH) / 4;
    HStack buttons{
        groupButtonView("设置", "/s1/u/hfbahhidf/icon_group_setting@2x.png").onTap([this] { handleSettingGoto(); }),
        groupButtonView("通知", "/s1/u/hfbahhidf/icon_group_notify@2x.png").onTap([this] { handleNotifyGoto(); }),
        groupButtonView("分享", "/s1/u/hfbahhidf/icon_group_share@2x.png").onTap([this] { handleShareGoto(); }),
    };
    cell.add(buttons.spacing(margin).padding(0, 0, 0, margin).alignChildren(CenterVertical).size(MatchParent, 128));
}

// The handlers read these fields at the time of the tap, so a cell filled again acts on its latest
// row.
void GroupHeaderCell::fillData(const Map& row) {
    groupId_ = row.text("groupId");
    groupName_ = row.text("groupName");
}

void GroupHeaderCell::handleSettingGoto() {
    context_.navigator().open(sheetRoute("settingIndexNuv", {{"groupId", groupId_}, {"groupName", groupName_}}));
}

void GroupHeaderCell::handleNotifyGoto() {
    Route route = sheetRoute("notifyIndexNuv", {{"groupId", groupId_}});
    // The height goes beside the URL in the route's own parameters, not into the page's input,
    // which sheetRoute has already packed as JSON.
    route.param.put("pHeight", context_.instance<AppConfigUtil>().pHeightStrIOSAndroid(NOTIFY_SHEET_HEIGHT));
    context_.navigator().open(route);
}

void GroupHeaderCell::handleShareGoto() {
    // SendCodePage reads these keys: title and desc are its texts, logSource and logMap go along
    // with the share, and apiParams becomes the body of its share code request.
    const Map param{
        {"title", "邀请朋友来聊天室"},
        {"desc", groupName_},
        {"logSource", "group_chat"},
        {"apiParams", Map{{"groupId", groupId_}, {"type", "imGroup"}}},
        {"logMap", Map{{"groupId", groupId_}}},
    };
    context_.navigator().open({"InviteAlertViewController", param});
}

// The module has to be one of the entry names in this folder's bundle, such as settingIndexNuv.
// The input travels as JSON text in a single parameter.
Route GroupHeaderCell::sheetRoute(std::string_view module, const Map& input) const {
    // These URLs name the bundle's first major version, whatever its own is.
    const EntryAddress entry{.folder = BUNDLE_FOLDER, .majorVersion = 1, .module = module, .bundleId = BUNDLE_ID};
    const std::string url = entry.url(context_.instance<AppConfigUtil>().getDomain());
    return {Route::BUNDLE_PAGE, {{"url", url}, {"showType", "present"}, {"extraInitMapStr", toJson(input)}}};
}

}  // namespace kovira::groups::groupmanager
