/*
 * Loads the friends and shows them as a grid, or an empty view if there are none to offer. The
 * title goes up at once, and the rest joins it when the list is answered. Choosing a friend starts
 * a check of that friend's post, and the reply to it becomes the casting map of the merging page,
 * which takes this page's place.
 */
#include "pages/activities/activityprops/cast/choose_friend_page.h"

#include "pages/activities/activityprops/cast/merging_page.h"
#include "pages/activities/props/friend_picker.h"

namespace kovira::activities::activityprops {
namespace {

/// The friend list's result code when the user has no effect left to pass on.
constexpr int CODE_EFFECT_GONE = 1001;
/// The post check's result code when the friend has no post. The cast goes ahead without one.
constexpr int CODE_NO_POST = 1002;

}  // namespace

void ChooseFriendPage::build() {
    context_.window().add(contentView_.add(titleView_));
    initData();
}

void ChooseFriendPage::initData() {
    httpHelper_.doPost(ErrorToast::On, props::FRIEND_LIST_PATH, {{"source", source_}}, [this](const Reply& reply) {
        // Has to come before the test below, which would send a reply without friends to the
        // invitation instead.
        if (reply.code == CODE_EFFECT_GONE) return initTransferEmptyView();
        const Array friends = reply.data().array("friendList");
        if (!reply.ok() || friends.empty()) return initInviteEmptyView();
        initListView(friends);
    });
}

void ChooseFriendPage::initInviteEmptyView() {
    contentView_.add(props::FriendEmptyView("还没有朋友可以施法"),
                     props::newInviteButton(context_, source_ + "_no_friend"));
}

void ChooseFriendPage::initTransferEmptyView() {
    // The title asked for someone to transfer to, which no longer fits once there is nothing to
    // pass on.
    titleView_.text("转移成功");
    contentView_.add(props::FriendEmptyView("自己的魔法效果已解除"));
}

void ChooseFriendPage::initListView(const Array& friends) {
    const auto onUse = [this](const Map& record) { checkPost(record); };
    contentView_.add(props::newFriendGrid(context_, friends, source_, onUse).height(439));
}

void ChooseFriendPage::checkPost(const Map& record) {
    // One check at a time: taps are ignored until the reply takes the flag down, so two quick ones
    // cannot open two merging pages.
    if (waiting_) return;
    waiting_ = true;
    context_.toast().showLoading();

    const std::string sourcePage = pageData_.text("sourcePage");
    const Map params{{"remoteId", record.text("userId")},
                     {"propId", pageData_.text("propId")},
                     {"source", source_},
                     {"sourcePage", sourcePage},
                     {"source_page", sourcePage}};
    httpHelper_.doPost(ErrorToast::Off, "/ext2/kovira/prop/activity/visibleFeed", params,
                       [this](const Reply& reply) { onPostChecked(reply); });
}

void ChooseFriendPage::onPostChecked(const Reply& reply) {
    waiting_ = false;
    context_.toast().endLoading();
    // A friend without a post passes as well. The merging page looks at `feedId` itself, and an
    // empty one takes it to MergeNoFeedPage.
    if (!reply.ok() && reply.code != CODE_NO_POST) return toastUnlessEmpty(context_, reply.message);

    contentView_.removeFromParent();
    context_.make<MergingPage>(reply.data()).build();
}

}  // namespace kovira::activities::activityprops
