/*
 * Shows a strip of five entries and acts on the one tapped. The constructor fixes the entries as
 * maps, the inner list draws them through ShareCodeCell, and a selection passes the entry's
 * channel type to share. There, "more" opens the invite sheet, while the other types first get the
 * share code from FriendHelper and then hand it to the native share tool. showInviteDialog stands
 * apart from the cell because other rows open the same sheet.
 */
#include "pages/friends/friendlist/cell/invite_cell.h"

#include <cmath>

#include "host/native/kv_share_util.h"
#include "pages/common/page_frame.h"
#include "pages/common/share_cell.h"
#include "pages/friends/friendlist/friend_helper.h"

namespace kovira::friends::friendlist {
namespace {

constexpr const char* SOURCE_FRIEND_PAGE_TOP = "friend_page_top";
// Handled in share itself and not passed on to the native share tool.
constexpr const char* TYPE_MORE = "more";
constexpr const char* TYPE_SHARE_CODE = "share_code_cell";
constexpr double NORMAL_SHARE_CELL_HEIGHT = 98;
// Must match the number of entries in shareModels_, as it sets both the columns and the width of
// an item.
constexpr int CHANNEL_COUNT = 5;

constexpr const char* ICON_FRIEND_WECHAT = "/s1/u/ehbehgfg/friend_wechat.png";
constexpr const char* ICON_FRIEND_WECHAT_GROUP = "/s1/u/ehbehgfg/friend_wechat_group.png";
constexpr const char* ICON_FRIEND_QQ = "/s1/u/ehbehgfg/friend_qq.png";
constexpr const char* ICON_COPY = "/s1/u/ehbehgfg/friend_copy.png";
constexpr const char* ICON_FRIEND_MORE = "/s1/u/ehbehgfg/friend_more.png";

// The keys of a channel's row.
constexpr const char* SHARE_ICON_URL = "share_icon_url";
constexpr const char* SHARE_NAME = "share_name";
constexpr const char* SHARE_CHANNEL_TYPE = "share_channel_type";

class ShareCodeCell : public ShareCell {
public:
    void fillData(const Map& channel) { show(channel.text(SHARE_ICON_URL), channel.text(SHARE_NAME)); }
};

Map channel(std::string_view name, std::string_view type, std::string_view iconPath) {
    return {{SHARE_ICON_URL, hostImage(iconPath)}, {SHARE_NAME, name}, {SHARE_CHANNEL_TYPE, type}};
}

// Rounded down so that five items fit in one line: a width of 393 gives 78 each, 390 in all, where
// 79 would need 395. Without a known screen size an item is 65 wide.
double getShareItemWidth(const Device& device) {
    return device.screenSize ? std::floor(device.screenSize->width / CHANNEL_COUNT) : 65;
}

}  // namespace

InviteCell::InviteCell(Context& context)
    : context_(context),
      shareModels_{
          channel("微信", TYPE_WECHAT, ICON_FRIEND_WECHAT),
          channel("微信群", TYPE_WECHAT_GROUP, ICON_FRIEND_WECHAT_GROUP),
          channel("QQ", TYPE_QQ, ICON_FRIEND_QQ),
          channel("复制口令", TYPE_COPY, ICON_COPY),
          channel("更多", TYPE_MORE, ICON_FRIEND_MORE),
      } {}

void InviteCell::init(Cell cell) {
    // The list's row number goes to map unchanged, so both have to count from the same start.
    const auto fill = [this](ShareCodeCell& item, int row) { item.fillData(shareModels_.map(row)); };
    const Size itemSize{getShareItemWidth(context_.device()), NORMAL_SHARE_CELL_HEIGHT};
    cell.add(listView_.layout(columnsLayout(context_, CHANNEL_COUNT))
                 .scrolls(false)
                 .rowCount([this] { return shareModels_.size(); })
                 .cell<ShareCodeCell>(TYPE_SHARE_CODE, fill, itemSize, TEXT_SECONDARY)
                 .onSelect([this](int row) { share(shareModels_.map(row).text(SHARE_CHANNEL_TYPE)); })
                 .size(MatchParent, NORMAL_SHARE_CELL_HEIGHT));
}

// The entries don't depend on the row, so filling just redraws them.
void InviteCell::fillData(const Map& /*row*/) {
    listView_.reload();
}

void InviteCell::share(const std::string& channelType) {
    if (channelType == TYPE_MORE) return showInviteDialog(context_, SOURCE_FRIEND_PAGE_TOP);
    // The code may arrive after this call has returned, so the channel type is captured by value.
    // If no code can be had, the callback doesn't run and nothing is shared.
    context_.instance<FriendHelper>().getShareCode([this, channelType](const Map& shareCode) {
        context_.native().shareUtil().shareCode(SOURCE_FRIEND_PAGE_TOP, channelType, toJson(shareCode));
    });
}

void showInviteDialog(Context& context, std::string_view source) {
    context.navigator().open(
        {"InviteAlertViewController",
         {{"logSource", source}, {"title", "邀请朋友们来Kovira"}, {"desc", "拍照贴到TA们的屏幕"}}});
}

}  // namespace kovira::friends::friendlist
