#include "pages/prompts/sharefeed/share_feed_page.h"

#include "pages/common/app_images.h"
#include "pages/common/page_frame.h"
#include "pages/prompts/sharefeed/share_feed_api.h"
#include "pages/prompts/sharefeed/share_feed_cell.h"

namespace kovira::prompts::sharefeed {
namespace {

constexpr const char* CELL_TYPE_MEMBER = "cell_type_member";
constexpr double BAR_HEIGHT = 45;

}  // namespace

void ShareFeedPage::build() {
    context_.track("sharefeed_select_pageshow");
    onEvent(context_, SHARE_FEED_PAGE_CLOSE, [this] { context_.navigator().close(); });
    initView();
    initData();
}

void ShareFeedPage::initView() {
    const Insets safeArea = context_.window().safeArea();
    VStack content{
        navView().marginTop(safeArea.top + 25),
        emptyView_.gravity(CenterHorizontal).marginTop(context_.device().screenHeight(400) / 4),
        tipLable_.height(BAR_HEIGHT).marginLeft(SIDE_MARGIN),
        tableView_.fillParent().padding(0, 0, safeArea.bottom, 0),
    };
    context_.window().add(content.fillParent());
    initTableView();
    showEmptyView(true);
}

View ShareFeedPage::navView() {
    return ZStack{Image(barCloseIcon()).size(BAR_HEIGHT, BAR_HEIGHT).marginLeft(SIDE_MARGIN).onTap([this] {
                      context_.navigator().close();
                  }),
                  Label("分享").font(16).bold().gravity(Center)}
        .size(MatchParent, BAR_HEIGHT);
}

void ShareFeedPage::initTableView() {
    tableView_.rowCount([this] { return std::ssize(cellDataList_); })
        .cell<ShareFeedCell>(CELL_TYPE_MEMBER,
                             [this](ShareFeedCell& cell, int row) { cell.fillData(cellDataList_[row - 1]); });
    PullToClose().watch(context_, tableView_);
}

void ShareFeedPage::initData() {
    HttpClient(context_, BASE_PATH).post("im/login/sessionList", {}, [this](const HttpResult& result) {
        if (!result.success) return;
        for (const Map& entry : result.data().array("list").maps()) {
            if (entry.text("type") != "official") cellDataList_.push_back(Chat::of(entry));
        }
        tableView_.reload();
        showEmptyView(cellDataList_.empty());
    });
}

void ShareFeedPage::showEmptyView(bool show) {
    emptyView_.gone(!show);
    tipLable_.gone(show);
    tableView_.gone(show);
}

}  // namespace kovira::prompts::sharefeed
