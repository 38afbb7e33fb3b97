#include "pages/postinteraction/feedcomment/page/comment_page.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "pages/common/event_names.h"
#include "pages/common/foot_cell.h"
#include "pages/common/screen_utils.h"
#include "pages/postinteraction/feedcomment/cell/comment_cell.h"
#include "pages/postinteraction/feedcomment/cell/note_cells.h"

namespace kovira::postinteraction::feedcomment {
namespace {

constexpr const char* COMMENT_LIST_API = "/ext2/kovira/feed/comment/list";

constexpr const char* KEY_ITEM_TYPE = "itemType";
constexpr const char* TYPE_COMMENT = "type_comment";
constexpr const char* TYPE_DES = "type_des";
constexpr const char* TYPE_FOOT = "type_foot";
constexpr const char* TYPE_EMPTY = "type_empty";

/// The id of a comment that only its writer sees.
constexpr const char* FAKE_COMMENT_ID = "000000";

/// A page's comments as rows: the reply's first ends lowest.
Array rowsOf(const Array& comments) {
    Array rows = lastFirst(comments);
    for (Map& comment : rows.maps()) {
        comment.put(KEY_ITEM_TYPE, TYPE_COMMENT);
    }
    return rows;
}

/// The shade over the list's lower edge. However wide the screen, it covers no more than the blank foot row.
View buildGraudleShape() {
    return Image(hostImage("/s1/u/bcajcjihj/bg_comment_gradient.webp"))
        .mode(ContentMode::Stretch)
        .size(MatchParent, WrapContent)
        .maxHeight(FootCell::DEFAULT_HEIGHT)
        .gravity(Bottom);
}

/// Whether the server placed this copy out of its order, because the sheet was opened at it.
bool isInserted(const Map& comment) {
    return comment.integer("insert") == 1;
}

}  // namespace

CommentPage::CommentPage(Context& context, const Map& dataMap)
    : context_(context),
      feedId_(dataMap.text("feedId")),
      pageSource_(dataMap.text("pageSource")),
      requestCommentId_(dataMap.text("commentId")),
      isAotuShowKeyboard_(dataMap.integer("showKeyboard") == 1),
      actions_(context, feedId_, dataMap.text("feedOwner")) {}

void CommentPage::build(CountCallback func, std::function<void(bool)> onKeyboard) {
    func_ = std::move(func);
    initEvent();
    initView(std::move(onKeyboard));
    context_.after(0.2, [this] {
        if (isAotuShowKeyboard_) composer_.showKeyboard();
        loadData(Page::First);
    });
}

void CommentPage::tryScrollToBottom() {
    if (!list_.empty() && !std::exchange(isScolledToBottom_, true)) tableView_.scrollTo(list_.size());
}

void CommentPage::initView(std::function<void(bool)> onKeyboard) {
    buildAdapter();
    tools_.closeOnPull(tableView_);
    const View bar = composer_.buildComment({
        .onKeyboard =
            [this, tellSheet = std::move(onKeyboard)](bool isShown) {
                if (context_.isIOS()) tableView_.enabled(!isShown);
                tellSheet(isShown);
            },
        .onSent = [this] { refresh(); },
        .onLocalComment = [this](const Map& comment) { addLocalComment(comment); },
    });
    root_.fillParent().add(tableView_.fillParent(), buildGraudleShape(), bar);
}

void CommentPage::buildAdapter() {
    tableView_.rowCount([this] { return list_.size(); })
        .reuseId([this](int row) { return list_.map(row).text(KEY_ITEM_TYPE, TYPE_COMMENT); })
        .cell<CommentCell>(TYPE_COMMENT,
                           [this](CommentCell& cell, int row) { cell.fillData(list_.map(row), pageSource_); })
        .cell<DesCell>(TYPE_DES, [this](DesCell& cell, int row) { cell.fillData(list_.map(row)); })
        .cell<FootCell>(TYPE_FOOT, FootCell::fillData)
        .cell<EmptyCell>(TYPE_EMPTY, [](EmptyCell& cell, int) { cell.fillData("快去发表你的看法吧"); })
        .onSelect([this](Index index) { reply(index); })
        .onRowLongPress([this](Index index) { showAlert(index); })
        .onWillAppear([this](int row) {
            if (row == 1) loadMore();
        });
}

void CommentPage::initEvent() {
    onEvent(context_, USER_INFORMATION_UPDATE_REMARK,
            [this](const Map& change) { changeRemark(change.text("remoteId"), change.text("remark")); });
    onConfigChange(context_, BUNDLE_ID, [this] { tryDismissKeyboard(); });
}

void CommentPage::loadData(Page page) {
    isLoading_ = true;
    const int request = ++latestRequest_;
    httpClient_.post(COMMENT_LIST_API, getParams(), [this, page, request](const HttpResult& result) {
        if (request != latestRequest_) return;
        handleResponse(page, result);
        // Once the rows are in, unless the reply has asked for the next page at once.
        if (request == latestRequest_) isLoading_ = false;
    });
}

void CommentPage::loadMore() {
    if (paging_.hasMore() && !isLoading_ && isExistsCommentCell()) loadData(Page::Earlier);
}

void CommentPage::refresh() {
    list_.removeAll();
    transmit_.clear();
    insertComment_.clear();
    paging_.restart(remain_);
    loadData(Page::First);
}

Map CommentPage::getParams() {
    return {{"feedId", feedId_},
            {"transmit", transmit_},
            {"count", 10},
            {"pageSource", pageSource_},
            {"insertComment", std::exchange(requestCommentId_, {})}};
}

void CommentPage::handleResponse(Page page, const HttpResult& result) {
    if (!result.success) {
        if (page == Page::First) keepRows();
        return context_.toast().show(getToast(result.response));
    }

    const Map data = result.data();
    transmit_ = data.text("transmit");
    showTips_ = data.text("showTips");
    total_ = data.integer("total");
    func_(total_);

    Array comments = filterComment(page, rowsOf(data.array("list")));
    const bool addedRows = !comments.empty();
    if (page == Page::First) {
        // A local comment may have come while the first page was on its way.
        reloadData(comments.addAll(commentRows()), showTips_);
    } else if (addedRows) {
        // Earlier comments go on top of the rows shown, which keep their place: after a first page without comments,
        // that is its empty row, as on the like tab.
        putOnTop(comments);
    }
    // What the top row would ask for next, were it to load more: the earlier page.
    remain_ = data.integer("remain") == 1;
    if (paging_.askAtOnceAfter(remain_, addedRows)) loadData(Page::Earlier);
}

Array CommentPage::filterComment(Page page, Array comments) {
    for (const Map& comment : comments.maps()) {
        if (page == Page::First && isInserted(comment)) insertComment_ = comment.text("commentId");
    }
    for (const Map& comment : comments.maps()) {
        if (insertComment_.empty() || isInserted(comment) || comment.text("commentId") != insertComment_) continue;
        comments.remove(comment);
        insertComment_.clear();
    }
    return comments;
}

/// Shows these comments alone, and stands at the end of them.
void CommentPage::reloadData(Array comments, const std::string& showTips) {
    list_ = comments;
    if (list_.empty()) {
        list_.add(Map{{KEY_ITEM_TYPE, TYPE_EMPTY}});
    } else {
        if (!showTips.empty()) list_.add(Map{{KEY_ITEM_TYPE, TYPE_DES}, {"des", showTips}});
        list_.add(Map{{KEY_ITEM_TYPE, TYPE_FOOT}});
    }
    tableView_.reload();
    tableView_.scrollTo(list_.size());
}

/// After a failed first page: a local comment that came meanwhile stays with its tips, and else the empty row shows.
void CommentPage::keepRows() {
    if (commentRows().empty()) return reloadData({}, "");
    tableView_.reload();
    tableView_.scrollTo(list_.size());
}

void CommentPage::putOnTop(const Array& comments) {
    list_.insertAll(1, comments);
    double height = 0;
    for (const Map& comment : comments.maps()) {
        height += calculateSize(comment.text("content"));
    }
    tools_.showRowsOnTop(tableView_, comments.size(), height);
}

/// The height that a row with this text will have.
double CommentPage::calculateSize(std::string_view content) const {
    const double textWidth = context_.device().screenWidth(400) - CommentCell::TRIM.width;
    const auto heightOf = [&](std::string_view text) {
        return context_.measureText(text, CommentCell::FONT, textWidth).height;
    };
    const double mostShown = CommentCell::MAX_LINES * heightOf("");
    return CommentCell::TRIM.height + std::floor(std::min(heightOf(content), mostShown));
}

Array CommentPage::commentRows() const {
    Array comments;
    for (const Map& row : list_.maps()) {
        if (row.text(KEY_ITEM_TYPE) == TYPE_COMMENT) comments.add(row);
    }
    return comments;
}

bool CommentPage::isExistsCommentCell() const {
    return std::ranges::any_of(list_.maps(), [](const Map& row) { return !row.text("commentId").empty(); });
}

/// Nothing unless the row holds a comment that the server knows. While a refresh is out, the cells in view hold none.
std::optional<View> CommentPage::anchorOf(Index index) const {
    const Map row = list_.map(index);
    const CommentCell* cell = tableView_.rowAt<CommentCell>(index);
    if (!cell || row.text(KEY_ITEM_TYPE) != TYPE_COMMENT || row.text("commentId") == FAKE_COMMENT_ID)
        return std::nullopt;
    return cell->itemView();
}

void CommentPage::reply(Index index) {
    if (const auto anchor = anchorOf(index)) composer_.reply(list_.map(index), tableView_, *anchor);
}

void CommentPage::showAlert(Index index) {
    const auto anchor = anchorOf(index);
    if (!anchor) return;
    const Map comment = list_.map(index);
    actions_.showAlert(comment, {.onReply = [this, comment, anchor] { composer_.reply(comment, tableView_, *anchor); },
                                 .onDeleted = [this, comment] { removeComment(comment.text("commentId")); }});
}

void CommentPage::addLocalComment(Map comment) {
    reloadData(commentRows().add(comment.put(KEY_ITEM_TYPE, TYPE_COMMENT)), showTips_);
}

void CommentPage::removeComment(const std::string& commentId) {
    const std::vector<Map> rows = commentRows().maps();
    const auto deleted = std::ranges::find(rows, commentId, [](const Map& row) { return row.text("commentId"); });
    if (deleted == rows.end()) return;
    list_.remove(*deleted);
    if (!isExistsCommentCell()) return refresh();

    if (total_ > 0) --total_;
    func_(total_);
    tableView_.reload();
}

void CommentPage::changeRemark(const std::string& remoteId, const std::string& remark) {
    bool hasChanged = false;
    for (const Map& row : list_.maps()) {
        Map user = row.map("user");
        if (remoteId.empty() || user.text("userId") != remoteId) continue;
        user.put("name", remark.empty() ? user.text("realName") : remark);
        hasChanged = true;
    }
    if (hasChanged) tableView_.reload();
}

}  // namespace kovira::postinteraction::feedcomment
