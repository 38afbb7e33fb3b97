/*
 * Shows the sheet that follows a successful post and offers the widget. create() tells the native
 * app that the sheet is up and stores the time, and the destroy callback sends the matching event
 * when the sheet goes. The buttons either close the sheet or open the install page by its route.
 */
#include "pages/guides/PublishWidgetGuide/main_page.h"

#include "pages/guides/guide_button.h"
#include "runtime/nuv/zyl_os.h"

namespace kovira::guides::publishwidgetguide {
namespace {

constexpr const char* SHOW_TIME = "key_publish_widget_guide_show_time";

}  // namespace

void MainPage::create() {
    context_.window().add(getContentView());
    // Tied to the window's end and not to the cancel button, so that closing in another way is
    // reported too.
    context_.window().onDestroy([this] { sendShowEvent(false); });
    sendShowEvent(true);
    context_.utility().saveSystemInt(SHOW_TIME, nuv::ZylOS(context_.clock()).time());
    context_.track("add_widget_guide_feed_page_show");
}

View MainPage::getContentView() {
    Label title = Label("发布成功").font(STRONG);
    Image widget = Image(hostImage("/s1/u/ggicigjjh/widget.png")).size(200, 200);
    // The text has one line break of its own, so three lines leave room for one wrap.
    Label des = Label("将小组件添加至手机桌面\n无需打开app，就能随时随地查看好友的最新动态")
                    .font(14)
                    .color(TEXT_FAINT)
                    .align(Center)
                    .lines(3);

    return VStack{title.marginTop(28), widget.marginTop(43),
                  des.width(MatchParent).marginTop(15).marginSides(SIDE_MARGIN), getBtnContainer().marginTop(70)}
        .alignChildren(CenterHorizontal)
        .fillParent();
}

View MainPage::getBtnContainer() {
    Label cancel = guideButton("取消").color(WHITE).background(WHITE.withAlpha(0.1)).onTap([this] {
        context_.navigator().close(Animation::BottomToTop);
    });
    Label confirm = guideButton("去安装").onTap([this] { openWidgetGuide(); });
    return HStack{cancel.weight(1).marginRight(0), confirm.weight(1)}.width(MatchParent);
}

void MainPage::openWidgetGuide() {
    context_.track("add_widget_guide_feed_page_click");
    context_.navigator().open({"InstallWidgetPage", {{"source", "publish_alert"}}});
}

void MainPage::sendShowEvent(bool isShown) {
    // The flag goes out as the text "true" or "false", not as a boolean.
    postEvent(context_, "PUBLISH_WIDGET_GUIDE", NATIVE + ZYL, Map{{"show", isShown ? "true" : "false"}});
}

}  // namespace kovira::guides::publishwidgetguide
