/*
 * Makes the tappable agreement links and the consent row that sign-in screens share. A link
 * carries its own tap action, so the same spans serve the tick row here and the running text of
 * the privacy dialog.
 */
#include "pages/signin/Login/agreement_row.h"

#include <utility>
#include <vector>

#include "pages/common/agreements.h"

namespace kovira::signin::login {
namespace {

void gotoWeb(Context& context, const std::string& url) {
    context.navigator().open({"KVWKWebController", {{"url", url}}});
}

}  // namespace

Span link(std::string_view title, std::function<void()> onTap) {
    return {.text = std::string(title), .color = TEXT_SECONDARY, .onTap = std::move(onTap)};
}

Span userAgreementLink(Context& context, std::string_view title) {
    // The address is worked out on the tap, not when the text is built, so the context must
    // outlive the span.
    return link(title, [&context] { gotoWeb(context, userAgreementUrl(context)); });
}

Span privacyPolicyLink(Context& context, std::string_view title) {
    return link(title, [&context] { gotoWeb(context, privacyPolicyUrl(context)); });
}

TickRow agreementRow(Context& context, Gravity alignment, std::initializer_list<Span> further) {
    std::vector<Span> spans{{"我已阅读并同意"},
                            userAgreementLink(context, "《Kovira用户协议》"),
                            {"与"},
                            privacyPolicyLink(context, "《Kovira隐私政策》")};
    // Extra spans follow the privacy policy directly, so a caller brings its own joining word, as
    // AutoLoginPage does with "以及".
    spans.insert(spans.end(), further);
    return {Label().spans(std::move(spans)).font(12).color(TEXT_FAINT).lines(3).align(alignment),
            {.tickedIcon = appImage("icon_select"),
             .untickedIcon = appImage("icon_unselect"),
             .startsTicked = false,
             .wordsFlip = false}};
}

bool checkAgreed(Context& context, const TickRow& agreement) {
    if (!agreement.isTicked()) context.toast().show("请勾选同意用户协议");
    return agreement.isTicked();
}

}  // namespace kovira::signin::login
