/*
 * Loads the users who liked a post and shows them page by page. onCreate sets up the list and
 * sends the first request; handleResponse then adds the rows and moves the request on. Further
 * pages are asked for when a row near the end appears, or at once if the paging rule says so.
 */
#include "pages/postinteraction/SchoolLikeList/like_list_page.h"

#include "pages/common/page_frame.h"
#include "runtime/nuv/interp.h"

namespace kovira::postinteraction::schoollikelist {
namespace {

constexpr const char* PAGE_SOURCE = "school";
/// So many rows at the end ask for the next page.
constexpr int THRESHOLD = 4;

class LikeCell : public LikeRow {
public:
    using LikeRow::LikeRow;

    void init(Cell cell) { layOut(cell, "school_feed_detail_like_list_avatar"); }
    void fillData(const Map& like) { show(like, /*label=*/"", like.text("timeDesc")); }
};

}  // namespace

LikeListPage::LikeListPage(Context& context, std::string_view feedId)
    : context_(context), request_(context, "/ext2/kovira/feed/like/listV2", feedId, PAGE_SOURCE) {}

void LikeListPage::onCreate() {
    initView();
    doRequest(RequestMode::Refresh);
    context_.track("feed_like_list_pageshow", {{"source", PAGE_SOURCE}});
}

void LikeListPage::initView() {
    listView_.rowCount([this] { return likeList_.size(); })
        .rowHeight([](int) { return CELL_LIKE_HEIGHT; })
        .cell<LikeCell>("type_cell_like", [this](LikeCell& cell, int row) { cell.fillData(likeList_.map(row)); })
        .onWillAppear([this](int row) {
            // With 20 rows loaded, rows 17 to 20 ask, since 20 - 4 = 16. Before the first answer
            // hasMore is false, so nothing asks.
            if (paging_.hasMore() && row > likeList_.size() - THRESHOLD) doRequest(RequestMode::LoadMore);
        })
        .padding(0, 0, context_.window().safeArea().bottom, 0);
    PullToClose{.threshold = 80}.watch(context_, listView_);

    // The list fills the whole screen; its title stands below the status bar.
    context_.window().add(
        VStack{title_.gravity(CenterHorizontal).marginTop(29),
               ZStack{listView_.fillParent().marginTop(20), emptyView_.marginTop(87).hidden()}.fillParent()}
            .fillParent()
            .padding(context_.window().safeArea().top, 0, 0, 0)
            .background(GROUND));
}

void LikeListPage::doRequest(RequestMode mode) {
    request_.post([this, mode](const LikeRequest::Result& result) {
        // Runs before the empty view is set, which depends on the rows added here. Without data
        // nothing is added, so a failed first request shows the empty view.
        const bool asksAtOnce = result.data && handleResponse(mode, *result.data);
        emptyView_.hidden(!likeList_.empty());
        nuv::println(Map{{"code", result.code},
                         {"size", likeList_.size()},
                         {"success", result.success},
                         {"mode", mode == RequestMode::Refresh ? "mode_refresh" : "mode_loadmore"}});
        // Comes last, so that the view and the log reflect this page before the next one is
        // requested.
        if (asksAtOnce) doRequest(RequestMode::LoadMore);
    });
}

// Nothing here clears likeList_, so Refresh suits only the first load; a second one would append
// its rows to the old ones.
bool LikeListPage::handleResponse(RequestMode mode, const Map& data) {
    if (mode == RequestMode::Refresh) title_.text("点赞 " + std::to_string(data.integer("total")));

    const Map page = data.map("schoolmate");
    // Must come before request_.hasMore() is read below, so that the answer is about this page and
    // not the one before.
    request_.advance(page);
    const Array likes = page.array("data");
    // A reload would have the rows in view ask again, which a page without rows leaves to the paging rule.
    if (!likes.empty()) {
        likeList_.addAll(likes);
        listView_.reload();
    }
    return paging_.askAtOnceAfter(request_.hasMore(), !likes.empty());
}

}  // namespace kovira::postinteraction::schoollikelist
