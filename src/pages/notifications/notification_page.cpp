/*
 * Shows the notifications in a paged list, with the reply bar laid over it. `requestData` sends
 * back the cursor of the last page, and `handleData` stores the new one, sorts the items into
 * shown and held ones and reloads the list. A row near the end, a tap on a load-more row or the
 * reply itself leads to the next request. Each kept item carries its row kind as a reuse id, from
 * which the list picks the cell to fill. When the window is destroyed, the first item's time goes
 * out in two events.
 */
#include "pages/notifications/notification_page.h"

#include <utility>

#include "pages/common/empty_state.h"
#include "pages/common/title_bar.h"
#include "pages/notifications/cell/marker_cells.h"
#include "pages/notifications/cell/notice_cells.h"
#include "pages/notifications/cell/thx_cell.h"
#include "runtime/nuv/interp.h"

namespace kovira::notifications {
namespace {

constexpr const char* SCHOOL_INTERACT_API = "/ext/kovira/notify/schoolInteract";

constexpr const char* KEY_REUSE_ID = "key_reuse_id";
constexpr const char* CELL_TYPE_TEXT = "cell_type_text";
constexpr const char* CELL_TYPE_COMMENT = "cell_type_comment";
constexpr const char* CELL_TYPE_LOAD_MORE = "cell_type_load_more";
constexpr const char* CELL_TYPE_NO_MORE = "cell_type_no_more";
constexpr const char* CELL_TYPE_THX_TICKET = "cell_type_thx_ticket";
constexpr const char* CELL_TYPE_TEXT_BTN = "cell_type_text_btn";

// The values count up from 1 and are matched against the `theme` numbers in the reply, so a new
// one belongs at the end.
enum Theme { THEME_TEXT = 1, THEME_COMMENT, THEME_LOAD_MORE, THEME_NO_MORE, THEME_THX_TICKET, THEME_TEXT_BTN };

/// The next page is asked for when one of the last so many rows comes into view.
constexpr int THRESHOLD = 4;

/// Empty for a theme that this page cannot show.
std::string_view reuseIdOf(std::int64_t theme) {
    switch (theme) {
        case THEME_TEXT: return CELL_TYPE_TEXT;
        case THEME_COMMENT: return CELL_TYPE_COMMENT;
        case THEME_LOAD_MORE: return CELL_TYPE_LOAD_MORE;
        case THEME_NO_MORE: return CELL_TYPE_NO_MORE;
        case THEME_THX_TICKET: return CELL_TYPE_THX_TICKET;
        case THEME_TEXT_BTN: return CELL_TYPE_TEXT_BTN;
        default: return {};
    }
}

}  // namespace

NotificationPage::NotificationPage(Context& context, std::optional<int> maxReplyLength)
    : context_(context), replyBar_(context, maxReplyLength) {}

void NotificationPage::onCreate() {
    const View root = initView();
    requestData();
    initEvent();
    context_.window().add(root);
    context_.track("school_notification_pageshow", {{"source", context_.window().extraInitMap().text("source")}});
}

View NotificationPage::initView() {
    initTableView();
    contentView_.fillParent().add(TitleBar(context_, "校园互动"), tableView_.fillParent());
    const View bar = replyBar_.build([this] { tableView_.enabled(true); });
    return ZStack{contentView_, bar}.fillParent().background(GROUND);
}

void NotificationPage::initTableView() {
    const auto fill = [this](auto& cell, int row) { cell.fillData(cellDataList_.map(row)); };
    // Binds the page and the item into the cell's action, which thus gets the item itself and not
    // a row number that `showHeldRows` may have shifted.
    const auto fillWith = [this](auto action) {
        return [this, action](auto& cell, int row) {
            const Map item = cellDataList_.map(row);
            cell.fillData(item, std::bind_front(action, this, item));
        };
    };
    tableView_.padding(10, 0, context_.window().safeArea().bottom, 0)
        .rowCount([this] { return cellDataList_.size(); })
        .reuseId([this](int row) { return cellDataList_.map(row).text(KEY_REUSE_ID); })
        .cell<TextCell>(CELL_TYPE_TEXT, fill)
        .cell<CommentCell>(CELL_TYPE_COMMENT, fillWith(&NotificationPage::startReply))
        .cell<LoadMoreCell>(CELL_TYPE_LOAD_MORE, fillWith(&NotificationPage::showHeldRows))
        .cell<NoMoreCell>(CELL_TYPE_NO_MORE, fill)
        .cell<ThxCell>(CELL_TYPE_THX_TICKET, fill)
        .cell<BtnCell>(CELL_TYPE_TEXT_BTN, fill)
        .onWillAppear([this](int row) {
            // Rows count from 1: with 20 rows, 17 to 20 pass this test.
            if (autoLoadMore_ && row > cellDataList_.size() - THRESHOLD) requestData();
        });
}

void NotificationPage::initEvent() {
    PageWindow& window = context_.window();
    window.onAppear([] { nuv::println("NotificationPage appear"); });
    window.onDisappear([] { nuv::println("NotificationPage disappear"); });
    window.onDestroy([this] { postCountEvents(); });
}

void NotificationPage::requestData() {
    // `hasMore` is tested first, because the exchange marks a request as running, and with nothing
    // sent no reply would clear the mark.
    if (!paging_.hasMore() || std::exchange(isRequesting_, true)) return;
    const Map params{{"nextPageParams", nextPageParams_}, {"isFirstPage", isFirstPage_ ? 1 : 0}};
    // Every call comes back here, one without an answer as a failure, so the request always ends.
    httpHelper_.doPost(ErrorToast::On, SCHOOL_INTERACT_API, params, [this](const Reply& reply) {
        // Cleared before `handleData`, or the follow-up request below would stop at its own guard.
        isRequesting_ = false;
        if (reply.ok() && handleData(reply.data())) requestData();
    });
}

bool NotificationPage::handleData(const Map& data) {
    nextPageParams_ = data.text("nextPageParams");
    // Both lists count, since a page may add to either; a page whose themes are all unknown adds
    // to neither.
    const int heldBefore = cellDataList_.size() + hideDataList_.size();
    addCellData(data.array("lists"));
    const bool addedRows = cellDataList_.size() + hideDataList_.size() > heldBefore;
    const bool askAtOnce = paging_.askAtOnceAfter(data.integer("remain") == 1, addedRows);

    // The exchange comes first so that the flag falls after any successful page, not just an empty
    // one. Held items need no check here, as the load-more row before them is itself shown.
    if (std::exchange(isFirstPage_, false) && cellDataList_.empty()) {
        tableView_.gone();
        contentView_.add(emptyPanel("暂无校园互动", "快去发布校园Kovira吧"));
        // The empty state is final.
        paging_.restart(/*hasMore=*/false);
        return false;
    }
    tableView_.reload();
    // Behind a load-more row, only its tap asks for more.
    return askAtOnce && autoLoadMore_;
}

void NotificationPage::addCellData(const Array& items) {
    bool isBehindLoadMore = false;
    for (Map& item : items.maps()) {
        const std::string_view reuseId = reuseIdOf(item.integer("theme"));
        if (reuseId.empty()) continue;
        (isBehindLoadMore ? hideDataList_ : cellDataList_).add(item.put(KEY_REUSE_ID, reuseId));
        // Set after the add, so the load-more row itself is shown: themes 1, 3, 9, 2 show 1 and 3,
        // drop 9 and hold back 2.
        if (reuseId == CELL_TYPE_LOAD_MORE) isBehindLoadMore = true;
    }
    autoLoadMore_ = !isBehindLoadMore;
}

void NotificationPage::showHeldRows(const Map& loadMoreItem) {
    // The held items came behind the load-more item and kept their order, so they can simply be
    // appended once it is gone.
    cellDataList_.remove(loadMoreItem).addAll(hideDataList_);
    hideDataList_.removeAll();
    tableView_.reload();
    requestData();
}

void NotificationPage::startReply(const Map& item) {
    if (context_.isIOS()) tableView_.enabled(false);
    replyBar_.open(item.map("source"));
}

/// Tells the native app that everything up to the first notification has been read.
void NotificationPage::postCountEvents() {
    // The array counts from 1. Listed items have a non-empty reuse id, so an empty one below means
    // that there is no first item.
    const Map first = cellDataList_.map(1);
    const std::string reuseId = first.text(KEY_REUSE_ID);
    if (reuseId.empty() || reuseId == CELL_TYPE_NO_MORE || reuseId == CELL_TYPE_LOAD_MORE) return;

    const Value eventTime = first.map("source").get("eventTime");
    const Map payload{{"count", 0}, {"eventTime", eventTime.isAbsent() ? Value(0) : eventTime}};
    postEvent(context_, "REFRESH_SCHOOL_ZYL_COUNT", NATIVE + ZYL, payload);
    postEvent(context_, "REFRESH_SCHOOL_NATIVE_COUNT", NATIVE + ZYL, payload);
}

}  // namespace kovira::notifications
