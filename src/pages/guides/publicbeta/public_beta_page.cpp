/*
 * Invites the user to a beta build in a dialog. The title and the text come from the window's
 * input, with fixed texts to fall back on. Confirming passes the input's `downloadUrl` to the
 * route that updates the app, and closes the dialog.
 */
#include "pages/guides/publicbeta/public_beta_page.h"

#include "pages/guides/common_dialog_view.h"

namespace kovira::guides::publicbeta {
namespace {

constexpr const char* DEFAULT_DES =
    "公测包优先对部分用户开放，此测试版可能存在稳定性风险，但将有助于提升产品功能的体验，期待你能参与。";

}  // namespace

void PublicBetaPage::build() {
    context_.window().add(dialogView());
}

View PublicBetaPage::dialogView() {
    return CommonDialogView(context_)
        .image(hostImage("/s1/u/bcajcjihj/new_invite_friend.png"))
        .title(input_.text("title", "应用升级"))
        .subTitle(input_.text("des", DEFAULT_DES))
        .conform("升级", [this] { upgrade(); })
        .cancel("取消", [this] { context_.navigator().close(Animation::None); })
        .build();
}

void PublicBetaPage::upgrade() {
    context_.navigator().openAndClose({"AndroidUpdateApp", {{"downloadUrl", input_.text("downloadUrl")}}});
}

}  // namespace kovira::guides::publicbeta
