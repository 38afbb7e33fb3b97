/*
 * Shows one of two questions on the same sheet, picked by a flag in the window's initial map. Both
 * paths fill a Prompt, hand it to setupSubViews and then report that the guide was shown.
 * Confirming either leads on to the school search or posts an event and closes the sheet.
 */
#include "pages/prompts/SchoolPublishGuideAlert/main_page.h"

#include "host/native/kv_app_config.h"
#include "pages/common/page_frame.h"
#include "pages/common/value_or.h"
#include "pages/prompts/prompt_sheet.h"

namespace kovira::prompts::schoolpublishguidealert {
namespace {

constexpr int CONFIG_GROUP = 82;
// Goes into the show event and to the school search page alike, so that both name the same source.
constexpr const char* SOURCE = "no_school_publish_guide";

Label button(std::string_view title, Color color) {
    return sheetChoice(title, color).width(100).gravity(CenterHorizontal);
}

}  // namespace

void MainPage::build() {
    if (isGuideSetSchool()) {
        guideToSetSchool();
    } else {
        guideToMakePublic();
    }
}

// The fallback is 1, so the school question is the default; a flag of 0, for example, leads to the
// question about making posts public.
bool MainPage::isGuideSetSchool() const {
    return valueOr(context_.window().extraInitMap(), "isGuideSetSchool", 1).asInteger() == 1;
}

void MainPage::guideToSetSchool() {
    setupSubViews({
        .title = "Kovira可以发送给同学啦",
        .desc = "填写学校，设置「公开可见」",
        .confirm = "去设置",
        .cancel = "暂不设置",
        .onConfirm = [this] { openSchoolSearch(); },
    });
    context_.track("school_guide_show", {{"source", SOURCE}});
}

// The title and description can be set through the app config, with the texts here as fallbacks.
// The texts of the two choices are fixed.
void MainPage::guideToMakePublic() {
    const Map config = context_.native().appConfig().getAppConfigWithMark(CONFIG_GROUP);
    setupSubViews({
        .title = config.text("publish_school_guide_title", "快来设置「公开可见」"),
        .desc = config.text("publish_school_guide_desc", "让同学看到你，收获更多互动"),
        .confirm = "确认",
        .cancel = "取消",
        .onConfirm = [this] { agreeToMakePublic(); },
    });
    context_.track("school_publish_guide_windowshow");
}

// The empty weighted view takes up the height left over, which pushes the choices to the bottom.
// Cancelling closes the sheet without a usage event.
void MainPage::setupSubViews(const Prompt& prompt) {
    VStack content{
        sheetTitle(prompt.title).lines(1).height(23),
        sheetSubtitle(prompt.desc),
        View().weight(1),
        sheetLine(),
        button(prompt.confirm, ACCENT).onTap(prompt.onConfirm),
        sheetLine(),
        button(prompt.cancel, TEXT_SECONDARY).onTap([this] { context_.navigator().close(); }),
    };
    context_.window().add(content.fillParent().marginBottom(isIPhoneX(context_) ? 30 : 10));
}

void MainPage::openSchoolSearch() {
    context_.navigator().openAndClose({"KVSchoolSearchPage", {{"source", SOURCE}}});
}

void MainPage::agreeToMakePublic() {
    context_.track("school_publish_guide_click");
    // The event carries no data, and this page sends no request of its own: making the posts
    // public is left to whoever receives the event.
    postEvent(context_, "SCHOOL_PUBLISH_GUIDE_SELECT_SCHOOL", NATIVE + ZYL);
    context_.navigator().close();
}

}  // namespace kovira::prompts::schoolpublishguidealert
