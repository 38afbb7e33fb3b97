/*
 * Shows a grid of images and hands the chosen one back as an event, then closes itself. The opener
 * may pass a first set of records with its paging state; otherwise the page fetches them itself.
 * Tiles near the end ask for more, with one request at a time. On iOS a chosen image is first
 * saved to a file, elsewhere its address is passed on directly.
 */
#include "pages/profile/KVCameraImageListPage/kv_camera_image_list_page.h"

#include <utility>

#include "host/native/kv_download_image.h"
#include "pages/common/page_frame.h"
#include "pages/common/page_helper.h"
#include "pages/profile/post_image.h"
#include "runtime/foundation/dialog_close.h"
#include "runtime/nuv/interp.h"

namespace kovira::profile::kvcameraimagelistpage {
namespace {

constexpr const char* FEED_URL = "/ext/kovira/feed/search";
constexpr int COLUMNS = 3;
constexpr double GRID_MARGIN = 5;
/// Any of so many last tiles asks for the next page.
constexpr int TILES_AHEAD = 4;

class FeedImageCell : public Row {
public:
    explicit FeedImageCell(Context& context) : imageView_(postImage(context)) {}

    void build(Cell cell, double itemWidth) { cell.add(tileRoot(itemWidth).add(imageView_)); }
    // The tile shows `imgSmall`, while `select` hands on `img`.
    void setData(const Map& record) { imageView_.url(record.text("imgSmall")); }

private:
    Image imageView_;
};

}  // namespace

void KVCameraImageListPage::build() {
    initView();
    initData();
}

void KVCameraImageListPage::initView() {
    const auto fill = [this](FeedImageCell& cell, int row) { cell.setData(listData_.map(row)); };
    listView_.layout(columnsLayout(context_, COLUMNS))
        .rowCount([this] { return listData_.size(); })
        .cell<FeedImageCell>("feed_image", fill, PageHelper(context_, 2 * GRID_MARGIN, COLUMNS).itemWidth)
        .onSelect([this](int row) { select(listData_.map(row)); })
        .onWillAppear([this](int row) {
            // Rows count from 1: with 30 records, rows 27 to 30 ask for more.
            if (paging_.hasMore() && row > listData_.size() - TILES_AHEAD) getFeedData();
        });

    context_.window().add(ZStack{
        listView_.fillParent()
            .margins(66, GRID_MARGIN, 0, GRID_MARGIN)
            .padding(0, 0, context_.window().safeArea().bottom, 0),
        Label("选择图片Kovira").font(16).bold().align(Center).size(MatchParent, 22.5).marginTop(29),
    }
                              .fillParent()
                              .background(GROUND));
}

void KVCameraImageListPage::initData() {
    const Map config = context_.window().extraInitMap().map("config");
    notificationId_ = config.text("notificationId");
    listData_ = config.array("models");
    // No records from the opener means a first request with the default paging values; the rest of
    // the config is then not read.
    if (listData_.empty()) return getFeedData();

    // The opener may send the page as a number or as text, so it is turned into text either way.
    page_ = config.has("page") ? config.get("page").toText() : "1";
    if (config.has("count")) count_ = config.get("count");
    // Needed so that the next request continues after the opener's records rather than from the
    // start.
    paging_.setNextPageParams(config.text("nextPageParams"));
    listView_.reload();
}

void KVCameraImageListPage::getFeedData() {
    // Several of the last tiles can appear together, and each would ask for the same page. The
    // flag is cleared by the second callback below.
    if (std::exchange(isFeedNeting_, true)) return;
    const std::string cursor = paging_.nextPageParams();
    // `page_` and `count_` stay the same from request to request; it is the cursor that moves on.
    const Map params{{"page", page_}, {"count", count_}, {"decorator", "1"}, {"nextPageParams", cursor}};
    httpClient_.post(
        FEED_URL, params,
        [this](const HttpResult& result) {
            // A refusal, or a reply without `ec`, leaves the records and the cursor as they were,
            // so a later tile can ask for the same page again.
            if (result.response.integer("ec", Reply::NO_CODE) != 0) return;
            const bool asksAtOnce = paging_.take(result.data());
            listData_.addAll(result.data().array("list"));
            listView_.reload();
            if (asksAtOnce) getFeedData();
        },
        [this] { isFeedNeting_ = false; });
}

void KVCameraImageListPage::select(const Map& record) {
    const std::string url = record.text("img");
    // Listeners to the event therefore get a local file path on iOS and the image's own address
    // elsewhere.
    if (!context_.isIOS()) return didSelectedHandler(url);
    context_.native().imageDownloader().downloadImage(url, [this](const Map& result) { downloadHandler(result); });
}

void KVCameraImageListPage::downloadHandler(const Map& result) {
    // A failed save, like an empty path below, leaves the sheet open, so the user can tap again.
    if (result.text("finish") != "1") return nuv::println("下载失败");
    const std::string filePath = result.text("filePath");
    if (filePath.empty()) return;
    nuv::println(filePath);
    didSelectedHandler(filePath);
}

void KVCameraImageListPage::didSelectedHandler(const std::string& imageUrl) {
    // Every tap starts a save of its own, and only the first to finish counts.
    if (context_.window().isClosed()) return;
    // `notificationId_` goes back just as the opener gave it, so that a listener in any runtime
    // can match the answer to its own request.
    postEvent(context_, "ImagesListDidSelectedAction", ALL_RUNTIMES,
              Map{{"url", imageUrl}, {"notificationId", notificationId_}});
    DialogClose(context_).closeSelf();
}

}  // namespace kovira::profile::kvcameraimagelistpage
