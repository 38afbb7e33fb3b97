/*
 * Lets the user mark friends and hands the marked ones to the page that picks the posts. The
 * opener's friends are copied into rows_, which feeds the list. A tap flips the mark in the
 * friend's record and reloads, and the button gathers the marked records, checks their number and
 * moves on.
 */
#include "pages/album/FeedMiniListPage/SelectFriend/select_friend_page.h"

#include "pages/album/FeedMiniListPage/SelectFriend/friend_cell.h"
#include "pages/common/foot_cell.h"
#include "pages/common/join_ids.h"
#include "pages/common/page_frame.h"

namespace kovira::album::feedminilistpage {
namespace {

constexpr const char* TYPE_FRIEND = "type_friend";
constexpr const char* TYPE_FOOT = "type_foot";
constexpr double TYPE_FRIEND_HEIGHT = 80;
constexpr double TYPE_FOOT_HEIGHT = 100;

// Checked on confirming, not on tapping, so more friends can be marked for the time being.
constexpr int MAX_FRIENDS = 5;

View buildEmpty() {
    return VStack{Image(hostImage("/s1/u/bcajcjihj/empty.png")).size(160, 120),
                  Label("暂无好友").font(16).color(TEXT_SECONDARY).marginTop(10)}
        .alignChildren(Center)
        .fillParent();
}

/// A friend in the form that the native app's video maker takes.
Map selectedFriend(const Map& record) {
    // The id comes from the record itself, the other fields from its `userinfo`.
    const Map user = record.map("userinfo");
    return {{"userId", record.text("userid")},
            {"avatarURLStr", user.text("avatar")},
            {"name", user.text("name")},
            {"realName", user.text("realName")}};
}

}  // namespace

void SelectFriendPage::build() {
    // The rows have to be there first, because initView() decides once, from rows_.empty(),
    // whether the list or the empty view shows.
    initData();
    buildAdapter();
    initView();
}

void SelectFriendPage::initData() {
    for (const Map& record : context_.window().extraInitMap().array("list").maps()) {
        rows_.add(record);
    }
    // The foot is added only after at least one friend. With a foot alone, rows_ would not be
    // empty and the empty view would stay away.
    if (!rows_.empty()) rows_.add(Map{{"itemType", "foot"}});
}

void SelectFriendPage::initView() {
    context_.window().add(ZStack{
        VStack{Label("创建回忆").font(HEADLINE).marginTop(context_.window().safeArea().top + 20),
               Label("选择朋友，创建与TA的回忆").font(14).color(TEXT_FAINT).margins(6, 0, 24, 0), list_.fillParent()}
            .alignChildren(CenterHorizontal)
            .fillParent()
            .gone(rows_.empty()),
        buildEmpty().gone(!rows_.empty()), buildConfimBtn()}
                              .fillParent());
}

void SelectFriendPage::buildAdapter() {
    list_.rowCount([this] { return rows_.size(); })
        .reuseId([this](int row) { return isFoot(row) ? TYPE_FOOT : TYPE_FRIEND; })
        .rowHeight([this](int row) { return isFoot(row) ? TYPE_FOOT_HEIGHT : TYPE_FRIEND_HEIGHT; })
        .cell<FriendCell>(TYPE_FRIEND, [this](FriendCell& cell, int row) { cell.fillData(rows_.map(row)); })
        .cell<FootCell>(TYPE_FOOT, FootCell::fillData, TYPE_FOOT_HEIGHT)
        .onSelect([this](int row) { toggle(row); });
}

View SelectFriendPage::buildConfimBtn() {
    // The distance from the bottom is 40 or 20 on iOS, depending on the device, and 27 elsewhere.
    const double iosMargin = isIPhoneX(context_) ? 40 : 20;
    return accentButton("确定")
        .radius(BUTTON_RADIUS)
        .size(MatchParent, 60)
        .gravity(Bottom)
        .margins(0, SIDE_MARGIN, context_.isIOS() ? iosMargin : 27, SIDE_MARGIN)
        .onTap([this] { gotoSelectFeed(); });
}

bool SelectFriendPage::isFoot(int row) const {
    // Friends' records are told apart by not having `foot` as their `itemType`.
    return rows_.map(row).text("itemType") == "foot";
}

void SelectFriendPage::toggle(int row) {
    if (isFoot(row)) return;
    Map record = rows_.map(row);
    // The mark is kept in the friend's record, where both the cell and gotoSelectFeed() look for
    // it. A record without the key counts as unmarked, so its first tap marks it.
    record.put(KEY_IS_SELECT, !record.boolean(KEY_IS_SELECT));
    list_.reload();
}

void SelectFriendPage::gotoSelectFeed() {
    Array selectList;
    for (const Map& record : rows_.maps()) {
        // The foot item carries no mark, so it needs no test of its own here.
        if (record.boolean(KEY_IS_SELECT)) selectList.add(selectedFriend(record));
    }
    // Five friends go through. Six bring up the toast, and the page stays open with its marks.
    if (selectList.size() > MAX_FRIENDS) return context_.toast().show("最多可选择5位朋友");

    context_.track("create_memory_friend_click", {{"friend_id", joinNonEmptyIds(idsOf(selectList.maps(), "userId"))}});
    // This page closes as the next one opens. The key `selectList` is the one that
    // selectFeedInput() reads.
    context_.navigator().openAndClose({"MemorySelectFeed", {{"selectList", selectList}}});
}

}  // namespace kovira::album::feedminilistpage
