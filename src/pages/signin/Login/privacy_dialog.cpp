/*
 * Lays a dimmed layer with a consent card over the view it is given and reports the answer to the
 * guide manager it shares with GuidePage. Accepting closes the layer but opens no page; the user
 * goes on with the launch button.
 */
#include "pages/signin/Login/privacy_dialog.h"

#include "pages/signin/Login/agreement_row.h"

namespace kovira::signin::login {

void PrivacyDialog::show(ZStack& root) {
    // The layer fills the root and swallows taps, so the launch button cannot be reached until the
    // layer is gone.
    root.add(dialogRootBg_.add(buildCard()).fillParent().background(BLACK.withAlpha(0.4)).swallowTaps());
}

View PrivacyDialog::buildCard() {
    Label confirm = accentButton("同意").onTap([this] { accept(); });
    Label decline = Label("不同意").font(BODY).color(WHITE.withAlpha(0.5)).align(Center).onTap([this] { refuse(); });

    return VStack{Label("欢迎使用KoviraApp").font(TITLE).gravity(CenterHorizontal),
                  text().width(MatchParent).margins(20, 0, 28, 0), confirm.size(MatchParent, 50),
                  decline.size(MatchParent, 50)}
        .width(296)
        .gravity(Center)
        .padding(32, 24, 12, 24)
        .radius(CARD_RADIUS)
        .background(RAISED);
}

Label PrivacyDialog::text() {
    return Label()
        .spans({{"我们非常重视保护您的个人信息和隐私 请您认真阅读并理解"},
                userAgreementLink(context_, "《用户协议》"),
                {"和"},
                privacyPolicyLink(context_, "《隐私政策》"),
                {" ，以了解我们是如何规范地收集和使用您的个人信息。点击「同意」代表您已阅读并同意全部条款。"}})
        .font(15)
        .lines(10)
        .lineSpacing(6);
}

void PrivacyDialog::accept() {
    guideManage_.agreePrivacyAgreement();
    dialogRootBg_.removeFromParent();
}

void PrivacyDialog::refuse() {
    // On iOS the native side takes over and the layer is not removed here. Elsewhere it closes
    // with no consent recorded, so the launch button asks again.
    if (context_.isIOS()) return guideManage_.notAgreeAction();
    dialogRootBg_.removeFromParent();
}

}  // namespace kovira::signin::login
