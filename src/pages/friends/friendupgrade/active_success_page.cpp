#include "pages/friends/friendupgrade/active_success_page.h"

#include <algorithm>

#include "pages/common/avatar.h"
#include "pages/common/page_frame.h"
#include "pages/common/page_helper.h"
#include "pages/friends/upgrade_flow.h"

namespace kovira::friends::friendupgrade {
namespace {

constexpr int COLUMNS = 4;
constexpr double AVATAR_SIZE = 65;
constexpr double BUTTON_HEIGHT = 60;
/// What the button and the space under it take of the sheet.
constexpr double FOOTER_HEIGHT = 100;
constexpr double FADE_HEIGHT = 30;
/// Far beyond any real number of slots; a wild count must not exhaust the memory.
constexpr std::int64_t MAX_SLOTS = 1000;

class ActiveSucCell : public Row {
public:
    void build(Cell cell) { cell.add(imageView_.gravity(CenterHorizontal)); }
    void setData(std::string_view avatar) { imageView_.url(avatar); }

private:
    Image imageView_ = roundImage(AVATAR_SIZE);
};

void addSlots(Array& pictures, std::int64_t count, std::string_view path) {
    for (std::int64_t slot = 0; slot < std::min(count, MAX_SLOTS); ++slot) {
        pictures.add(hostImage(path));
    }
}

}  // namespace

void ActiveSuccessPage::build() {
    const std::optional<Map> data = parseMap(input_.text("data"));
    initData(data.value_or(Map()));
    initView(data.value_or(Map()));
    context_.track("kovira-show-relation.friend_page-float.update_suc",
                   {{"friend_num", data ? Value(data->number("friendsCount")).toText() : "-1"}});
}

void ActiveSuccessPage::initData(const Map& activation) {
    listData_.addAll(activation.array("friends"));
    addSlots(listData_, activation.integer("canInvite"), "/s1/u/ehbehgfg/can_add_empty_avatar.png");
    addSlots(listData_, activation.integer("canUpgrade"), "/s1/u/ehbehgfg/can_upgrade_empty_avatar.png");
}

void ActiveSuccessPage::initView(const Map& activation) {
    Label title = Label(activation.text("title")).font(HEADLINE);
    Label desc = Label(activation.text("text")).font(14).color(TEXT_SECONDARY).lines(2).align(Center);
    View fade = View().size(MatchParent, FADE_HEIGHT).gradient(GROUND.withAlpha(0), GROUND, Direction::TopToBottom);
    Label button = accentButton("去邀请").radius(BUTTON_RADIUS).onTap([this] { invite(); });

    context_.window().add(ZStack{
        VStack{title.marginTop(30), desc.maxHeight(50).margins(8, 0, 24, 0), initListView().fillParent()}
            .alignChildren(CenterHorizontal)
            .fillParent()
            .margins(0, 20, FOOTER_HEIGHT, 20),
        fade.gravity(Bottom).marginBottom(FOOTER_HEIGHT),
        button.size(MatchParent, BUTTON_HEIGHT).gravity(Bottom).margins(0, 30, FOOTER_HEIGHT - BUTTON_HEIGHT, 30)}
                              .size(MatchParent, HEIGHT));
}

List ActiveSuccessPage::initListView() {
    const Size itemSize{PageHelper(context_, 41, COLUMNS).itemWidth, AVATAR_SIZE};
    return List(columnsLayout(context_, COLUMNS, /*lineSpacing=*/23))
        .rowCount([this] { return listData_.size(); })
        .cellSize([itemSize](int) { return itemSize; })
        .cell<ActiveSucCell>("cData", [this](ActiveSucCell& cell, int row) { cell.setData(listData_.text(row)); })
        .padding(0, 0, FADE_HEIGHT, 0);
}

void ActiveSuccessPage::invite() {
    Map param{{"source", "zyl"}, {"logSource", SOURCE_FRIEND_UPDATE}};
    if (input_.text("fromFriend") == "1") {
        context_.navigator().openAndClose({"InviteAlertViewController", param});
    } else {
        context_.navigator().openAndClose({"FriendList", param.put("action", ACTION_FROM_UPGRADE_SHOW_CODE_DIALOG)});
    }
}

}  // namespace kovira::friends::friendupgrade
