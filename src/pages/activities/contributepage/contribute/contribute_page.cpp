/*
 * Lets the user enter one of their own posts into the contest. `loadData` requests a page of
 * posts, `addPage` appends it to `list_` and reloads the grid, and the grid asks for more as its
 * last cells appear. The choice has no field of its own: it is the `select` mark in a record's
 * `source` map, set by `choose` and looked up by `contribute`. The camera cell and the camera
 * button leave for the camera instead, and a successful entry opens the success page in place of
 * this one.
 */
#include "pages/activities/contributepage/contribute/contribute_page.h"

#include "pages/activities/contributepage/contribute/grid_cells.h"
#include "pages/activities/contributepage/success_page.h"
#include "pages/common/page_frame.h"
#include "pages/common/signed_in_user.h"
#include "pages/common/title_bar.h"
#include "pages/common/toast.h"
#include "runtime/foundation/app_config_util.h"

namespace kovira::activities::contributepage {
namespace {

constexpr const char* FEED_API = "/ext2/kovira/feed/hisList";
constexpr const char* TYPE_SHOT = "type_camera";
constexpr const char* TYPE_PIC = "type_pic";

constexpr int PAGE_SIZE = 20;
/// The next page is asked for when one of so many last cells appears.
constexpr int PRELOAD_CELLS = 4;
/// Most of the grid's inset is at the left, since each cell has its gap at the right.
constexpr double GRID_LEFT = 16;

}  // namespace

void ContributePage::build() {
    Label tips = Label("相册上传的Kovira暂不支持参与").font(CAPTION).color(TEXT_FAINT);
    context_.window().add(
        VStack{TitleBar(context_, "投稿"),
               buildList().width(MatchParent).weight(1).margins(4, GRID_INSET - GRID_LEFT, 0, GRID_LEFT),
               tips.gravity(CenterHorizontal).margins(12, 0, 12, 0), buildButtons()}
            .fillParent()
            .background(GROUND));
    context_.track("school_activity_publish_feed_show", {{"source", pageSource_}});
    loadData();
}

List ContributePage::buildList() {
    PullToClose{.threshold = 80}.watch(context_, collectionView_);
    return collectionView_.layout(columnsLayout(context_, GRID_COLUMNS))
        .rowCount([this] { return list_.size(); })
        .reuseId([this](int row) { return isCamera(row) ? TYPE_SHOT : TYPE_PIC; })
        .cell<ShotCell>(TYPE_SHOT, [](ShotCell&, int) {})
        .cell<PicCell>(TYPE_PIC, [this](PicCell& cell, int row) { cell.fillData(list_.map(row)); })
        .onSelect([this](int row) {
            if (isCamera(row)) return openCamera();
            choose(list_.map(row).map("source"));
        })
        .onWillAppear([this](int row) {
            // With 21 rows, the camera and 20 posts, row 18 is the first to ask for more.
            // `isLoading_` keeps the cells after it from asking again while that request runs.
            if (paging_.hasMore() && !isLoading_ && row > list_.size() - PRELOAD_CELLS) loadMore();
        });
}

View ContributePage::buildButtons() {
    // Both buttons fill the same slot, the camera's on top. It starts hidden, and `addPage` shows
    // it only while the list has no post.
    return buttonSlot().add(tvContribute_.onTap([this] { contribute(); }), tvShot_.onTap([this] { openCamera(); }));
}

void ContributePage::loadData() {
    isLoading_ = true;
    httpClient_.post(FEED_API, getParams(), [this](const HttpResult& result) {
        // Released first: a page without posts asks for the next at once.
        isLoading_ = false;
        if (result.success) return addPage(result.data());
        // Without a reply there is nothing to tell: the toast's default is empty.
        toastUnlessEmpty(context_, getToast(result.response, ""));
    });
}

void ContributePage::loadMore() {
    // Counting starts at 0, the number by which `addPage` knows the first page.
    ++page_;
    loadData();
}

Map ContributePage::getParams() const {
    return {{"remoteId", signedInUser(context_).userId},
            {"page", page_},
            {"count", PAGE_SIZE},
            {"nextPageParams", nextPageParams_},
            {"pageSource", "lumoActivity"}};
}

void ContributePage::addPage(const Map& data) {
    // Goes back to the server with the next request, through `getParams`.
    nextPageParams_ = data.text("nextPageParams");

    const Array records = data.array("list");
    // Added with the first page only, so the camera appears once and stays in row 0, ahead of the
    // posts.
    if (page_ == 0) list_.add(Map{{"itemType", TYPE_SHOT}});
    list_.addAll(records);
    // The camera is offered while there is no post to choose; once there is one, "立即投稿" is the way on.
    tvShot_.gone(list_.size() > 1);
    collectionView_.reload();
    // Each request asks for a page number of its own, so only a page without posts brings nothing new.
    if (paging_.askAtOnceAfter(data.integer("remain") == 1, !records.empty())) loadMore();
}

bool ContributePage::isCamera(int row) const {
    return list_.map(row).text("itemType") == TYPE_SHOT;
}

void ContributePage::openCamera() {
    context_.navigator().openAndClose({"SchoolReleasePage", {{"showType", "contribute"}, {"source", pageSource_}}});
}

void ContributePage::choose(Map post) {
    // A tap on the chosen post does not undo the choice, and a post with a ban reason cannot be
    // chosen.
    if (post.boolean("select") || !banReason(post).empty()) return;
    tvContribute_.background(ACCENT).color(BLACK);
    // The old mark goes before the new one is set: `chosenPost` returns the first marked record,
    // so there must be at most one. The marks have to land in the records that `list_` holds,
    // since it searches there.
    if (std::optional<Map> previous = chosenPost()) previous->put("select", false);
    post.put("select", true);
    collectionView_.reload();
}

std::optional<Map> ContributePage::chosenPost() const {
    for (const Map& item : list_.maps()) {
        if (const Map post = item.map("source"); post.boolean("select")) return post;
    }
    return std::nullopt;
}

void ContributePage::contribute() {
    const std::optional<Map> post = chosenPost();
    if (!post) return;

    // The reply's callback keeps its own copy of the id, so the success page gets the post that
    // was sent, even if the choice has changed since.
    const std::string feedId = post->get("id").toText();
    context_.toast().showLoading();
    httpClient_.post(CONTRIBUTE_API, {{"feedId", feedId}, {"pageSource", pageSource_}},
                     [this, feedId](const HttpResult& result) {
                         context_.toast().endLoading();
                         toastReply(context_, result);
                         // A refusal leaves the page open with its choice intact, so the user can
                         // try again.
                         if (!result.success) return;
                         postContributeSuccess(context_);
                         openSuccessPage(feedId);
                     });
}

void ContributePage::openSuccessPage(std::string_view feedId) {
    // Built from the same constants under which `bundle` registers the success page, so the
    // address and the entry stay in step.
    const EntryAddress address{.folder = BUNDLE_FOLDER, .module = SuccessPage::MODULE, .bundleId = BUNDLE_ID};
    context_.navigator().openAndClose({Route::BUNDLE_PAGE,
                                       {{"showType", "present"},
                                        {"pHeight", std::to_string(SuccessPage::HEIGHT)},
                                        {"url", address.url(context_.instance<AppConfigUtil>().getDomain())},
                                        {"extraInitMapStr", toJson(Map{{"feedId", feedId}})}}});
}

}  // namespace kovira::activities::contributepage
