/*
 * Prompts the user to invite a first friend, under a title that the opener may set through the URL
 * parameters. Confirming opens the friend list and closes the dialog; cancelling just closes it.
 */
#include "pages/guides/nofrienddialog/no_friend_page.h"

#include "pages/guides/common_dialog_view.h"

namespace kovira::guides::nofrienddialog {

void NoFriendPage::build() {
    context_.window().add(dialogView());
}

View NoFriendPage::dialogView() {
    // The bold weight applies to the confirm button alone.
    return CommonDialogView(context_, FontWeight::Bold)
        .image(hostImage("/s1/u/bcajcjihj/icon_no_friend.webp"))
        .title(context_.window().urlParams().text("title", "邀请第一个朋友来Kovira"))
        .subTitle("拍照贴到TA的屏幕")
        .conform("去邀请", [this] { invite(); })
        .cancel("取消", [this] { context_.navigator().close(Animation::None); })
        .build();
}

void NoFriendPage::invite() {
    context_.navigator().openAndClose({"FriendList", Map()}, Animation::None);
}

}  // namespace kovira::guides::nofrienddialog
