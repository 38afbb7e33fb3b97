#include "pages/prompts/PublicFeedDialog/main_page.h"

#include <algorithm>

#include "pages/common/pop_show.h"
#include "pages/common/scrolling_block.h"
#include "pages/common/value_or.h"
#include "pages/prompts/prompt_sheet.h"
#include "runtime/nuv/interp.h"

namespace kovira::prompts::publicfeeddialog {

void MainPage::create() {
    const Map input = context_.window().extraInitMap();
    nuv::println(input);
    initContentView(input);
    sendExposeEvent();
}

void MainPage::initContentView(const Map& input) {
    const Array config = input.array("config");
    // The title has no cap: where it does not fit above the choices, it scrolls with the subtitle in the room left,
    // and the choices keep their places. The last one may reach into the home indicator by its blank lower third, so
    // that a title of three lines and a subtitle of two stand whole, but its text stays clear of it.
    VStack texts{sheetTitle(input.text("title", "公开Kovira，被更多同学喜欢")).marginTop(0),
                 sheetSubtitle(input.text("desc", "选择公开后可以在「谁可以看」中再次修改权限"))};
    VStack content{
        scrollingBlock(texts.width(MatchParent)).marginTop(SHEET_TITLE_TOP),
        sheetLine().marginTop(40),
        option(config.map(1), "最近三个月", "1", ACCENT),
        sheetLine(),
        option(config.map(2), "最近5条", "2", WHITE),
        sheetLine(),
        sheetChoice("取消", TEXT_SECONDARY).onTap([this] { close(); }),
    };
    const double clearance = std::max(0.0, context_.window().safeArea().bottom - SHEET_CHOICE_HEIGHT / 3);
    context_.window().add(content.fillParent().padding(0, 0, clearance, 0));
}

Label MainPage::option(const Map& scope, std::string_view defaultText, std::string_view defaultType, Color color) {
    const Value type = valueOr(scope, "type", defaultType);
    return sheetChoice(scope.text("text", defaultText), color).onTap([this, type] { publichFeed(type); });
}

void MainPage::sendExposeEvent() {
    reportPopShow(context_, "publicGuidePop", {},
                  [](const HttpResult& result) { nuv::println(result.success ? "曝光成功" : "曝光失败"); });
}

void MainPage::publichFeed(const Value& type) {
    if (request_) return;
    request_ = true;
    // A call without an answer fails too, and its error map says "网络异常".
    HttpClient(context_).post("ext2/kovira/feed/setPublic", {{"type", type}}, [this](const HttpResult& result) {
        request_ = false;
        if (!result.success) return context_.toast().show(result.error.text("errmsg"));
        postEvent(context_, "FEED_PUBLIC_SUCCESS", NATIVE + ZYL, Map());
        context_.toast().show("操作成功");
        close();
    });
}

void MainPage::close() {
    context_.navigator().close(Animation::BottomToTop);
}

}  // namespace kovira::prompts::publicfeeddialog
