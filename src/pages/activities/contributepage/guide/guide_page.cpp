/*
 * Puts a guide together from the common frame and the parts its subclass supplies, and then has
 * the subclass report that it was shown. Texts missing from the input fall back to the defaults
 * here.
 */
#include "pages/activities/contributepage/guide/guide_page.h"

namespace kovira::activities::contributepage {

void GuidePage::build() {
    context_.window().add(buildRoot().add(buildBase()));
    popShow();
}

ZStack GuidePage::buildRoot() {
    ZStack root = ZStack().fillParent();
    // Around a sheet the root stays unpainted and a tap on it closes the page; a full-window guide
    // gets a background instead.
    if (dialog_.isSheet()) return root.onTap([this] { context_.navigator().close(); });
    return root.background(GROUND);
}

View GuidePage::buildBase() {
    return dialog_.title(dataMap_.text("title", "「Lumo高校战」火热报名中"))
        .subTitle(dataMap_.text("subtitle", "参与活动，有机会赢取iphone14"))
        .selectText(dataMap_.text("inviteText", DEFAULT_INVITE_TEXT))
        .contentView(buildContentView())
        .bottomView(buildBottomView())
        .build();
}

View GuidePage::lookButton(const std::string& reportType, const std::string& source) {
    // The strings are captured by copy, because the tap comes after this call has returned.
    return primaryButton("去看看").onTap([this, reportType, source] {
        dialog_.selectAction(reportType, "", [this, source] { openClickGoto(source); });
    });
}

void GuidePage::openClickGoto(std::string_view source) {
    const std::string clickGoto = dataMap_.text("clickGoto");
    if (clickGoto.empty()) return openContestPage({{"source", source}, {"_ui_bg", "000000"}});
    context_.navigator().openAndClose(Route::parse(clickGoto));
}

void GuidePage::openContestPage(const Map& query) {
    context_.navigator().openAndClose(webRoute(context_.addresses().contestPage, query));
}

}  // namespace kovira::activities::contributepage
