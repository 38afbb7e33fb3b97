/*
 * Shows a chip whose icon and text depend on whether the nudge has been sent, and sends it on a
 * tap. `bindData()` draws the state, and a successful `nudge()` records it in the map and binds
 * that again.
 */
#include "pages/profile/profile/view/reminder_view.h"

namespace kovira::profile::profile {

View ReminderView::build() {
    return hRoot_.add(iconView_, titleLabel_)
        .spacing(4)
        .alignChildren(CenterVertical)
        .padding(0, 9, 0, 9)
        .background(FILL)
        .radius(10)
        .onTap([this] { nudge(); });
}

void ReminderView::bindData(const Map& remind) {
    remindData_ = remind;
    // Once done, the chip switches to the "after" icon and text, fades its label and is disabled,
    // so it cannot be tapped twice.
    const bool isDone = remind.number("remindDone") != 0;
    hRoot_.gone(remind.empty()).enabled(!isDone);
    iconView_.url(remind.text(isDone ? "afterIcon" : "icon"));
    titleLabel_.text(remind.text(isDone ? "afterText" : "text")).color(isDone ? WHITE.withAlpha(0.3) : WHITE);
}

void ReminderView::nudge() {
    const Map params{{"friendIds", remindData_.text("userId")}, {"pageSource", "profile"}};
    httpHelper_.doPost(ErrorToast::On, "/ext2/kovira/feed/recallFriend", params, [this](const Reply& reply) {
        // After a failure the chip stays as it was and can be tapped again.
        if (!reply.ok()) return;
        toastUnlessEmpty(context_, reply.message);
        // A newer profile may have taken the chip away meanwhile.
        if (!remindData_.empty()) bindData(remindData_.put("remindDone", 1));
    });
}

}  // namespace kovira::profile::profile
