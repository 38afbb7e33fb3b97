/*
 * Shows an invitation from the texts and pictures the opener passed, and joins the room at the
 * press of its button. A user without a school first gets the room's school saved, and the join
 * follows only if that succeeds. Joining replaces this page with the chat and tells all runtimes.
 * News of a saved school waits until the window is destroyed.
 */
#include "pages/groups/addgroup/add_group_page.h"

#include <utility>

#include "pages/common/event_names.h"
#include "pages/common/pop_show.h"
#include "pages/common/scrolling_block.h"
#include "pages/groups/addgroup/avatar_view.h"
#include "runtime/nuv/interp.h"

namespace kovira::groups::addgroup {
namespace {

/// The join bar across the foot of the page.
constexpr double BAR_HEIGHT = 60;

}  // namespace

void AddGroupPage::build() {
    initView();
    nuv::println(Map{{"urlParams", context_.window().urlParams()}, {"extraInitMap", extraData_}});
    initEvent();
}

void AddGroupPage::initView() {
    const Insets safeArea = context_.window().safeArea();
    // A missing `groupType` counts as 1, for which `AvatarView` adds the school icon to a single
    // big picture.
    VStack invitation{
        inputLabel("title").font(HEADLINE).lines(0),
        AvatarView().setData(source_, extraData_.array("avatars"), extraData_.number("groupType", 1)).marginTop(30),
        inputLabel("subTitle").font(TITLE).marginTop(24),
        inputLabel("desc").font(BODY).color(TEXT_SECONDARY).lines(0).marginTop(10),
    };
    // Short texts fill the room above the bar, the invitation in its middle and the explanation at its foot; texts
    // too long for it scroll within it, every line kept.
    const double room = context_.window().size().height - safeArea.top - safeArea.bottom - BAR_HEIGHT;
    // The minimum height makes the weight work inside the scrolling block. In a window 800 high
    // with insets of 40 and 20, the texts get at least 800 - 40 - 20 - 60 = 680.
    VStack texts{
        invitation.alignChildren(Center).width(MatchParent).weight(1),
        inputLabel("explain").font(CAPTION).color(TEXT_FAINT).lines(0).marginBottom(16),
    };
    VStack contentView{
        scrollingBlock(texts.width(MatchParent).minHeight(room).padding(0, SIDE_MARGIN, 0, SIDE_MARGIN)).weight(1),
        accentButton(extraData_.text("btnText")).radius(0).size(MatchParent, BAR_HEIGHT).onTap([this] {
            clickButton();
        }),
    };
    context_.window().add(contentView.fillParent().padding(safeArea.top, 0, safeArea.bottom, 0));
}

void AddGroupPage::initEvent() {
    context_.track("group_invite_windowshow", getLogMap());
    reportPopShow(context_, "imGroup");
    context_.window().onDestroy([this] {
        // The exchange clears the flag, so the event is posted at most once, and not at all if no
        // school was saved here.
        if (std::exchange(postUpdateSchoolEvent_, false)) postSaveCompleteNotification();
    });
}

Label AddGroupPage::inputLabel(std::string_view key) const {
    return Label(extraData_.text(key)).align(Center).width(MatchParent).marginSides(SIDE_MARGIN);
}

// The type tells whether the user has a school, and turns from 2 to 1 once one is saved here.
Map AddGroupPage::getLogMap() const {
    return {
        {"school_id", groupSchoolId_},
        {"type", hasSchool_ ? "1" : "2"},
        {"inviter_id", extraData_.text("inviterId")},
        {"group_id", groupId_},
        {"source", source_},
    };
}

void AddGroupPage::clickButton() {
    // The school is saved only if the user has none and the room has one. A room without a school
    // is joined directly.
    if (hasSchool_ || groupSchoolId_.empty()) {
        joinGroup();
    } else {
        updateSchool();
    }
    context_.track("group_invite_click", getLogMap());
}

void AddGroupPage::updateSchool() {
    const Map params{{"imGroupId", groupId_}, {"school", groupSchoolId_}};
    httpHelper_.doPost(ErrorToast::Off, "/ext/kovira/user/updateV2", params, [this](const Reply& reply) {
        if (!reply.ok()) return toastUnlessEmpty(context_, reply.message);
        // Set before joining, so that if the join fails, the next press goes straight to it and
        // does not save the school again. The other pages still hear of the school, whether or not
        // the join succeeds.
        hasSchool_ = true;
        postUpdateSchoolEvent_ = true;
        joinGroup();
    });
}

void AddGroupPage::joinGroup() {
    const Map params{{"groupId", groupId_}, {"source", source_}};
    httpHelper_.doPost(ErrorToast::Off, "ext2/kovira/group/join", params, [this](const Reply& reply) {
        // The server's message is shown after a success as well as a failure, unless it is empty.
        toastUnlessEmpty(context_, reply.message);
        if (!reply.ok()) return;
        const Map room{{"groupId", groupId_}};
        context_.navigator().openAndClose({"GroupChatPage", room});
        postEvent(context_, "GroupNotifyJoinGroupChat", ALL_RUNTIMES, room);
    });
}

void AddGroupPage::postSaveCompleteNotification() {
    postEvent(
        context_, SCHOOL_UPDATE_COMPLETE, NATIVE + ZQ + ZYL,
        Map{{"schoolName", extraData_.text("groupSchoolName")}, {"schoolId", groupSchoolId_}, {"source", "addGroup"}});
}

}  // namespace kovira::groups::addgroup
