/*
 * Shows the user's friends in a grid and applies the opener's prop to the one who is tapped. The
 * `source` text in the page data tells a transfer from a cast: it picks the title and the empty
 * text, and goes to the server as `type`. The list request ends in either the grid or an
 * invitation, and a successful cast moves on through the router to the result page.
 */
#include "pages/activities/activityprops2/choose_friend_page.h"

#include "pages/activities/activityprops2/common.h"
#include "pages/activities/activityprops2/page_helper.h"
#include "pages/activities/props/common.h"
#include "pages/activities/props/friend_picker.h"
#include "pages/common/page_frame.h"

namespace kovira::activities::activityprops2 {

void ChooseFriendPage::build(const Map& data) {
    // Stored before the title is made, because `isTransfer` reads `source` from it.
    pageData_ = data;
    context_.window().add(contentView_.add(props::newTitleView(isTransfer() ? "转移给谁" : "要对谁施法")));
    initData();
}

void ChooseFriendPage::destroy() {
    contentView_.removeFromParent();
}

void ChooseFriendPage::initData() {
    httpHelper_.doPost(ErrorToast::On, props::FRIEND_LIST_PATH, {{"source", source()}}, [this](const Reply& reply) {
        const Array friends = reply.data().array("friendList");
        if (!reply.ok() || friends.empty()) return initInviteEmptyView();
        initListView(friends);
    });
}

void ChooseFriendPage::initInviteEmptyView() {
    contentView_.add(props::FriendEmptyView(isTransfer() ? "还没有朋友可以转移" : "还没有朋友可以施法"),
                     props::newInviteButton(context_, source() + "_choose_no_friend"));
}

void ChooseFriendPage::initListView(const Array& friends) {
    List listView = props::newFriendGrid(context_, friends, source(), [this](const Map& record) { useMagic(record); });
    PullToClose{.threshold = 100}.watch(context_, listView);
    contentView_.add(listView.weight(1));
}

void ChooseFriendPage::useMagic(const Map& record) {
    // One cast at a time: a further tap is dropped until `onMagicUsed` clears the flag.
    if (waiting_) return;
    waiting_ = true;
    context_.toast().showLoading();

    const Map params{{"friendId", record.text("userId")},
                     {"propId", pageData_.text("propId")},
                     {"type", source()},
                     {"pageSource", pageData_.text("pageSource")}};
    httpHelper_.doPost(ErrorToast::On, USE_MAGIC_PATH, params, [this](const Reply& reply) { onMagicUsed(reply); });
}

void ChooseFriendPage::onMagicUsed(const Reply& reply) {
    // Cleared on a refusal too, so that the user can try another friend.
    waiting_ = false;
    context_.toast().endLoading();
    // The client has told of a refusal.
    if (!reply.ok()) return;
    // The result page reads `from` to decide whether it reports to the camera.
    context_.instance<PageHelper>().gotoPage(PAGE_RESULT, reply.data().put("from", pageData_.text("from")));
}

bool ChooseFriendPage::isTransfer() const {
    return source() == props::TYPE_TRANSFER;
}

}  // namespace kovira::activities::activityprops2
