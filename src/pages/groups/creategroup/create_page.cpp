/*
 * Builds the page that names and creates a chat room. The input's change callback goes through
 * showLength(), which updates the counter and the button's colours together. A tap on the button
 * leads to submit(), which posts the name; handleReply() then shows the server's message and, on
 * success, moves on to the route that the reply names.
 */
#include "pages/groups/creategroup/create_page.h"

#include <cstdint>

#include "pages/common/page_frame.h"
#include "runtime/nuv/interp.h"

namespace kovira::groups::creategroup {
namespace {

constexpr int MAX_NAME_LENGTH = 15;
constexpr Color FIELD_FILL = WHITE.withAlpha(0.1);

}  // namespace

void CreatePage::build() {
    VStack contentRoot{
        Label("创建聊天室\n请输入聊天室的名称").font(HEADLINE).lines(2).lineSpacing(4).align(Center).marginTop(45),
        buildInput().margins(20, 25, 0, 25),
        Label("你的聊天室需要起一个响亮的名字").font(CAPTION).color(TEXT_FAINT).marginTop(12),
    };
    contentRoot.alignChildren(CenterHorizontal).fillParent().marginTop(isIPhoneX(context_) ? 40 : 0);
    // No change has been reported yet, so this sets the starting state: "0/15" and the dimmed
    // button.
    showLength(0);
    context_.window().add(
        ZStack{contentRoot, buildNext()}.fillParent().onTap([this] { context_.window().endEditing(); }));
    context_.track("create_group_pageshow");
}

View CreatePage::buildInput() {
    inputView_.maxLength(MAX_NAME_LENGTH).onChange([this](const std::string& text) {
        // Counts characters, not bytes: in UTF-8 a name of three Chinese characters has nine bytes
        // but reads "3/15".
        showLength(characterCount(text));
    });
    context_.after(context_.isIOS() ? 0.7 : 0.5, [this] { inputView_.focus(); });
    return HStack{inputView_.weight(1).height(MatchParent), tvTextLength_.marginLeft(10)}
        .alignChildren(CenterVertical)
        .size(MatchParent, 56)
        .padding(0, SIDE_MARGIN, 0, SIDE_MARGIN)
        .radius(15)
        .background(FIELD_FILL)
        .onTap([this] { inputView_.focus(); });
}

View CreatePage::buildNext() {
    return nextView_.nextView().onTap([this] { submit(); });
}

void CreatePage::showLength(int count) {
    tvTextLength_.text(std::to_string(count) + "/" + std::to_string(MAX_NAME_LENGTH));
    const bool isEnabled = count > 0;
    tvSubmit_.background(isEnabled ? ACCENT : FIELD_FILL).color(isEnabled ? BLACK : WHITE.withAlpha(0.8));
}

void CreatePage::submit() {
    // The colours only make the button look disabled. It still takes taps, so an empty name has to
    // be stopped here.
    if (inputView_.text().empty()) return;
    http_.post("/ext2/kovira/group/createImgroup", {{"groupName", inputView_.text()}},
               [this](const HttpResult& result) { handleReply(result); });
}

void CreatePage::handleReply(const HttpResult& result) {
    // A reply without errcode reads as -1 and so counts as a failure.
    const std::int64_t code = result.response.integer("errcode", -1);
    nuv::println(Map{{"success", result.success}, {"errcode", code}});
    toastUnlessEmpty(context_, result.response.text("errmsg"));
    if (!result.success || code != 0) return;
    // Without a route, this only closes.
    context_.navigator().openAndClose(Route::parse(result.data().text("groupGoto")));
}

}  // namespace kovira::groups::creategroup
