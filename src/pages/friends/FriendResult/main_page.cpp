/*
 * Shows the news of a new friendship in three steps whose order matters. initData copies the
 * window's input into data_ and reports the visit, initContentView places the views while they are
 * still empty, and refreshView fills them from data_ and attaches the taps. The lower button
 * either dismisses the page or leads to the widget guide, depending on whether the widget is
 * installed.
 */
#include "pages/friends/FriendResult/main_page.h"

#include "host/native/kv_widget_manage.h"
#include "pages/common/page_frame.h"

namespace kovira::friends::friendresult {

void MainPage::create() {
    initData();
    initContentView();
    refreshView();
}

void MainPage::initData() {
    const Map input = context_.window().extraInitMap();
    const Map user = input.map("userInfo");
    // The input spells the friend's id remoteid in lower case, while openUser hands it on as
    // remoteId.
    data_ = {
        .userInfo = {.avatar = user.text("avatar"), .name = user.text("name")},
        .notifyId = input.text("notifyId"),
        .remoteId = input.text("remoteid"),
        .subTitle = input.text("subTitle"),
    };
    context_.track("accepted_friend_pageshow",
                   input.map("logMap").put("widgetInstall", isWidgetInstalled() ? "1" : "0"));
    reportShow();
}

void MainPage::reportShow() {
    // No handler is given for the reply, so the page looks the same whatever the server answers.
    HttpClient(context_, "/").post("ext/kovira/notify/look", {{"notifyId", data_.notifyId}});
}

void MainPage::initContentView() {
    const Insets safeArea = context_.window().safeArea();
    // The empty view of weight 1 takes up the spare height, which pushes the hint and the button
    // to the bottom.
    context_.window().add(VStack{avatarImageView_.marginTop(isIPhoneX(context_) ? 78 : 98), nameView_.marginTop(30),
                                 infoView_.marginTop(12), View().weight(1), btnInfoView_,
                                 btnView_.size(MatchParent, 60).margins(20, 0, 30, 0)}
                              .alignChildren(CenterHorizontal)
                              .fillParent()
                              .padding(safeArea.top, 30, safeArea.bottom, 30));
}

void MainPage::refreshView() {
    const std::string& name = data_.userInfo.name;
    avatarImageView_.url(data_.userInfo.avatar).onTap([this] { openUser(); });
    nameView_.text(name + "已成为你的朋友");
    infoView_.text(data_.subTitle).hidden(data_.subTitle.empty());

    // The hint and the button are set together in each branch, so that the text matches what the
    // tap does.
    if (isWidgetInstalled()) {
        btnInfoView_.text("照片拍摄并发布后会贴到朋友的屏幕小组件上，将此刻贴给TA吧~");
        btnView_.text("我知道了").onTap([this] { context_.navigator().close(Animation::BottomToTop); });
    } else {
        btnInfoView_.text("设置屏幕小组件，接收" + name + "的照片更新");
        btnView_.text("设置屏幕小组件").onTap([this] { openWidgetGuide(); });
    }
}

void MainPage::openUser() {
    context_.navigator().open({"PersonalProfile", {{"remoteId", data_.remoteId}, {"source", "window_accept"}}});
}

void MainPage::openWidgetGuide() {
    context_.navigator().openAndClose({"InstallWidgetPage", {{"source", "friend_accept_window"}}});
}

bool MainPage::isWidgetInstalled() const {
    return context_.native().widgetManage().isInstalled();
}

}  // namespace kovira::friends::friendresult
