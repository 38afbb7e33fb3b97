/*
 * Builds a page that asks for the update, with the title, logo, heading and text from the top down
 * and the confirm button at the foot. The texts are fixed here and no input is read. A tap on the
 * button is passed on to StoreUpdate.
 */
#include "pages/guides/appversionupdate/version_update_page.h"

#include "pages/common/page_frame.h"
#include "pages/common/store_update.h"
#include "pages/guides/guide_button.h"

namespace kovira::guides::appversionupdate {
namespace {

constexpr const char* UPDATE_TEXT = "Kovira发放开学红包啦\n邀请同学来Kovira，一起领取万元红包！";

}  // namespace

void VersionUpdatePage::build() {
    Label title = Label("版本更新").font(STRONG).height(28);
    Image logo = Image(hostImage("/s1/u/ffdjfcjaj/img_update_remind_logo3.png")).size(80, 80);
    Label heading = Label("Kovira 版本更新").font(24).bold();
    Label description = Label(UPDATE_TEXT).font(16).color(TEXT_FAINT).align(Center).lines(0).lineSpacing(5);

    // The empty weighted view takes up the spare height and so pushes the button down to the
    // bottom padding, which is 40 where isIPhoneX() holds and 20 elsewhere.
    context_.window().add(VStack{title.marginTop(32), logo.marginTop(90), heading.marginTop(20),
                                 description.marginTop(7).marginSides(10), View().weight(1),
                                 getConfirmBtn().marginTop(30)}
                              .alignChildren(CenterHorizontal)
                              .fillParent()
                              .padding(context_.window().safeArea().top, 0, isIPhoneX(context_) ? 40 : 20, 0));
}

Label VersionUpdatePage::getConfirmBtn() {
    return guideButton("立刻升级").onTap([this] { context_.instance<StoreUpdate>().clickBottomBtn(); });
}

}  // namespace kovira::guides::appversionupdate
