/*
 * Shows one incoming friend request and closes when it is settled. onCreate fills the panel,
 * subscribes to events and then reports the request as looked at. It can be settled in two ways:
 * by a button here, whose server reply must pass claims(), or by an accept or refuse event with
 * the same remoteid, which goes through hideThenClosePage. Both ways end in closePage, which
 * announces the outcome before it closes the window.
 */
#include "pages/friends/requestdialog/accept_request_page.h"

#include "pages/common/event_names.h"
#include "pages/friends/friend_full.h"
#include "pages/friends/requestdialog/common.h"
#include "runtime/nuv/interp.h"

namespace kovira::friends::requestdialog {

void AcceptRequestpage::onCreate() {
    initView();
    initEvent();
    exposure();
}

void AcceptRequestpage::initView() {
    const Map user = data_.map("userinfo");
    const std::string school = data_.text("showSchool");
    const std::string reason = data_.text("inviteReason");

    dialog_.tvTitle.text("朋友申请请求");
    dialog_.ivAvatar.url(user.text("avatar")).onTap([this] {
        gotoPersonalProfile(context_, data_.text("remoteid"), "window_invite");
    });
    dialog_.tvName.text(user.text("name"));
    dialog_.tvSchool.text(school).hidden(school.empty());
    dialog_.tvReason.text(reason);
    dialog_.reasonContainer.hidden(reason.empty());
    // Counting starts at 1, so the three lines take entries 1, 2 and 3 of relationTags, and entry
    // 0 is not shown here.
    for (int index = 1; RecView & line : dialog_.recViews) {
        line.fillData(data_.array("relationTags").map(index++));
    }
    dialog_.tvOk.text("接受").onTap([this] { accept(); });
    dialog_.tvCancel.text("不接受").onTap([this] { refuse(); });

    context_.window().add(contentView_.add(dialog_.contentView).fillParent().background(GROUND.withAlpha(0.99)));
}

void AcceptRequestpage::initEvent() {
    // Builds the handler for both events. The handler keeps a string_view, which stays valid
    // because the type constants are string literals. An event about another user's request is
    // ignored.
    const auto settledAs = [this](std::string_view type) {
        return [this, type](const Map& request) {
            if (request.text("remoteid") != data_.text("remoteid")) return;
            closeType_ = type;
            hideThenClosePage();
        };
    };
    onEvent(context_, ACCEPT_FRIEND_REQUEST, settledAs(TYPE_ACCEPT));
    onEvent(context_, REFUSE_FRIEND_REQUEST, settledAs(TYPE_REFUSE));

    context_.window().onAppear([this] {
        isInView_ = true;
        // An event that came while the window was out of view has only hidden the panel. The close
        // it left over happens here, with the type stored at that time.
        if (closeWhenAppear_) closePage(closeType_);
    });
    context_.window().onDisappear([this] { isInView_ = false; });
    context_.window().onDestroy([this] {
        postEvent(context_, REFRESH_FRIEND_LIST, NATIVE + ZYL, Map());
        nuv::println(REFRESH_FRIEND_LIST);
    });
}

void AcceptRequestpage::exposure() {
    httpHeler_.doPost(ErrorToast::Off, "/ext/kovira/notify/look", {{"notifyId", data_.text("notifyId")}});
    context_.track("receive_invite_pageshow", data_.map("logMap"));
}

void AcceptRequestpage::accept() {
    const Map params{{"remoteid", data_.text("remoteid")}, {"type", data_.text("source")}, {"pageSource", "window"}};
    httpHeler_.doPost(ErrorToast::Off, "/ext/kovira/relation/accept", params, [this](const Reply& reply) {
        // accept and refuse share this flag, so if both buttons were tapped, the first reply
        // decides and the later one does nothing.
        if (!claims()) return;
        if (reply.ok()) return closePage(TYPE_ACCEPT);

        // A failed accept also closes the pop-up, but as TYPE_OTHER, so no outcome is announced.
        // With a full friend list the close waits until the user has tapped one of the alert's two
        // actions.
        const auto giveUp = [this] { closePage(TYPE_OTHER); };
        if (reply.code == FRIEND_FULL_CODE) return showFriendFullDialog(context_, giveUp, giveUp);
        toastUnlessEmpty(context_, reply.message);
        giveUp();
    });
}

void AcceptRequestpage::refuse() {
    const Map params{{"remoteid", data_.text("remoteid")}, {"type", "inviteCode"}, {"pageSource", ""}};
    httpHeler_.doPost(ErrorToast::On, "/ext/kovira/relation/refuse", params, [this](const Reply& reply) {
        if (claims()) closePage(reply.ok() ? TYPE_REFUSE : TYPE_OTHER);
    });
}

void AcceptRequestpage::hideThenClosePage() {
    // closeType_ must be set before this call, since both the close below and the one in onAppear
    // read it.
    closeWhenAppear_ = true;
    contentView_.hidden();
    // The profile's reply may come after the user has left it. Waiting would leave an unseen window over the app.
    if (isInView_) closePage(closeType_);
}

void AcceptRequestpage::closePage(std::string_view type) {
    // A button's reply and an event can both try to close for the same request. Once the window is
    // closed, the later call posts nothing.
    if (context_.window().isClosed()) return;
    if (type != TYPE_OTHER) postEvent(context_, "ALERT_HANDLE_FRIEND_REQUEST", ALL_RUNTIMES, Map{{"type", type}});
    context_.navigator().close();
}

}  // namespace kovira::friends::requestdialog
