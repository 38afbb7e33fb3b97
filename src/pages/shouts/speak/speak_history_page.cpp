/*
 * Shows the shouts exchanged with one friend, oldest at the top, and plays them one at a time.
 * refresh() starts the list over, and nearing the top asks for an older page with the `transmit_`
 * mark of the last reply. What plays is kept in the shared `PlayingHelper`: the page writes it and
 * has the row redrawn, and the cell reads it. Recalls come back as events that remove a row. Rows
 * are counted from 1.
 */
#include "pages/shouts/speak/speak_history_page.h"

#include <algorithm>

#include "pages/common/event_names.h"
#include "pages/common/goto_helper.h"
#include "pages/common/space_cell.h"
#include "pages/common/title_bar.h"
#include "pages/shouts/speak/audio_cell.h"
#include "pages/shouts/speak/delete_dialog_page.h"
#include "pages/shouts/speak/row_model.h"
#include "pages/shouts/sub_close.h"
#include "runtime/foundation/app_config_util.h"
#include "runtime/foundation/global_event_util.h"

namespace kovira::shouts::speak {
namespace {

constexpr int PAGE_SIZE = 20;
/// The longest pause, in seconds, after which a shout shows no time.
constexpr double MAX_TIME_GAP = 1800;
/// On Android, any row down to this one asks for older shouts. On iOS only the first does.
constexpr int ANDROID_PRELOAD_ROW = 4;

constexpr EntryAddress RECALL_SHEET{.folder = "speakhistory", .module = "deleteIndexNuv", .bundleId = 1003506};

}  // namespace

SpeakHistoryPage::SpeakHistoryPage(Context& context, std::string_view remoteId, std::string_view avatar,
                                   std::string_view name)
    : context_(context), remoteId_(remoteId) {
    updateRemoteAvatar(avatar);
    updateRemoteName(name);
}

void SpeakHistoryPage::onCreate() {
    // The table has to be set up before refresh() reloads it.
    initView();
    refresh();
    initEvent();
    context_.track("audio_record_pageshow", {{"friend_id", remoteId_}});
}

void SpeakHistoryPage::onDestroy() {
    audioPlayer_.reset();
    // Cleared because the state is shared through the context and would go on naming a shout whose
    // player has been reset.
    playing_ = {};
    context_.events().removeListeners(RECALL_COMPLETED);
    if (context_.isIOS()) postEvent(context_, SHOUT_FEED_SUB_CLOSE, NATIVE);
}

void SpeakHistoryPage::initView() {
    initAdapter();
    tableView_.padding(0, 0, context_.window().safeArea().bottom, 0);
    context_.window().add(
        VStack{titleBar(), ZStack{tableView_.fillParent(), emptyView_.hidden()}.fillParent()}.fillParent());
}

View SpeakHistoryPage::titleBar() {
    ivAvatar_.onTap([this] { gotoPersonalProfile(context_, remoteAvatarGoto_, "audio_record_page_titile_avatar"); });
    return TitleBar(context_)
        .leading(hostImage("/s1/u/cfcjefjej/shout_down_arrow.png"), 30, [this] { context_.navigator().close(); })
        .middle(HStack{ivAvatar_, tvName_}.spacing(8).alignChildren(Center));
}

void SpeakHistoryPage::initAdapter() {
    const auto fillMine = [this](AudioCell& cell, int index) {
        // The callbacks keep the row and not its index, which shifts when older shouts go in
        // above. A long press is wired here alone, as recalling is for the user's own shouts.
        const Map row = cellDataList_.map(index);
        cell.fillData(
            row, [this, row] { onClickAudioCell(row); }, [this, row] { onLongPressCell(row); });
    };
    const auto fillRemote = [this](AudioCell& cell, int index) {
        const Map row = cellDataList_.map(index);
        cell.fillData(row, [this, row] { onClickAudioCell(row); });
    };

    // The type stored in a row picks its cell class, so a new type needs a registration here.
    tableView_.rowCount([this] { return cellDataList_.size(); })
        .reuseId([this](int row) { return cellDataList_.map(row).text(KEY_USE_ID); })
        .cell<AudioCell>(CELL_MY_AUDIO, fillMine, /*isMine=*/true)
        .cell<AudioCell>(CELL_REMOTE_AUDIO, fillRemote, /*isMine=*/false)
        .cell<SpaceCell>(CELL_TYPE_SPACE, [this](SpaceCell& cell, int row) { cell.fillData(cellDataList_.map(row)); })
        .onWillAppear([this](Index index) {
            // Several rows can ask in quick succession; loadMore() lets one request through at a
            // time.
            if (index.row <= (context_.isIOS() ? 1 : ANDROID_PRELOAD_ROW)) loadMore();
            if (auto* cell = tableView_.rowAt<AudioCell>(index)) cell->appear();
        })
        .onDidDisappear([this](Index index) {
            if (auto* cell = tableView_.rowAt<AudioCell>(index)) cell->disappear();
        });
}

void SpeakHistoryPage::initEvent() {
    onEvent(context_, RECALL_COMPLETED, [this](const Map& recall) { deleteAudioData(recall.text("feedId")); });
    onEvent(context_, USER_INFORMATION_UPDATE_REMARK, [this](const Map& change) {
        // An empty remark falls back to the name that came with the first page.
        const std::string remark = change.text("remark");
        if (change.text("remoteId") == remoteId_) updateRemoteName(remark.empty() ? realName_ : remark);
    });
}

void SpeakHistoryPage::updateRemoteName(std::string_view name) {
    tvName_.text("和" + std::string(name) + "的喊话记录");
}

/// Supersedes a request in flight, whose page would belong to the rows that are dropped here.
void SpeakHistoryPage::refresh() {
    cellDataList_.removeAll();
    tableView_.reload();
    // The mark belongs to the old run of pages and goes out with the next request, so it is
    // cleared first.
    transmit_.clear();
    paging_.restart();
    requestList(RefreshMode::Refresh);
}

void SpeakHistoryPage::loadMore() {
    // `curRefreshMode_` serves as the lock: it is `None` only while no current request is under
    // way.
    if (remain_ == 1 && paging_.hasMore() && curRefreshMode_ == RefreshMode::None) {
        requestList(RefreshMode::LoadMore);
    }
}

void SpeakHistoryPage::requestList(RefreshMode mode) {
    curRefreshMode_ = mode;
    // Both callbacks compare this number with the latest. A reply that a refresh() has overtaken
    // thus adds no rows, and its end does not release the lock that the newer request holds.
    const int number = ++requestNumber_;
    const Map params{{"count", PAGE_SIZE}, {"transmit", transmit_}, {"remoteId", remoteId_}};
    httpHelper_.doPost(
        ErrorToast::On, "/ext2/kovira/feed/audioLists", params,
        [this, number, mode](const Reply& reply) {
            if (number != requestNumber_) return;
            if (reply.ok()) addPage(mode, reply.data());
            // Unless the page asked on for the shouts that it has yet to show.
            if (cellDataList_.empty() && number == requestNumber_) emptyView_.hidden(false);
        },
        [this, number] {
            if (number == requestNumber_) curRefreshMode_ = RefreshMode::None;
        });
}

void SpeakHistoryPage::addPage(RefreshMode mode, const Map& payload) {
    const Array records = payload.array("list");
    // Read before the rows go in, as afterwards a first page looks like any other.
    const bool hadRows = !cellDataList_.empty();
    transmit_ = payload.text("transmit");
    // Has to be set before insertTimeCell(), where markTime() uses it to tell whether the oldest
    // shout is known.
    remain_ = payload.integer("remain");
    insertTimeCell(records);
    const bool asksAtOnce = paging_.askAtOnceAfter(remain_ == 1, !records.empty());
    if (mode == RefreshMode::Refresh) showRemote(payload);
    // A first page may have come empty while more remain: the shouts that follow it are then the newest.
    if (!hadRows) {
        if (!cellDataList_.empty()) showFirstPage();
    } else if (!records.empty()) {
        showOlderPage(records.size());
    }
    // loadMore() passes only if the mode is back at `None`, so this relies on the end callback in
    // requestList() running before the reply callback.
    if (asksAtOnce) loadMore();
}

void SpeakHistoryPage::showRemote(const Map& payload) {
    const Map remote = payload.map("remoteInfo");
    updateRemoteName(remote.text("name"));
    updateRemoteAvatar(remote.text("avatar"));
    realName_ = remote.text("realName");
    remoteAvatarGoto_ = payload.text("remoteAvatarGoto");
}

void SpeakHistoryPage::showFirstPage() {
    // The spacer goes below the newest shout. Older pages are put in at the top, so it stays last
    // and is added once per refresh.
    cellDataList_.add(SpaceCell::newSpaceData(KEY_USE_ID, 1));
    tableView_.reload();
    tableView_.scrollTo(cellDataList_.size());
}

/// The rows in view stay where they are.
void SpeakHistoryPage::showOlderPage(int count) {
    if (!context_.isIOS()) return tableView_.insertRows(1, count);

    // The offset grows by the height of the new rows: three of them, one with a time line, add 80
    // + 80 + 110 = 270. The heights come from the data, as the rows need not have cells. The
    // reload has to precede the scroll, so that the table already has the longer content.
    double offset = tableView_.offset();
    for (int index = 1; index <= count; ++index) {
        offset += AudioCell::heightOf(cellDataList_.map(index));
    }
    tableView_.reload();
    tableView_.scrollToOffset(offset);
}

void SpeakHistoryPage::insertTimeCell(const Array& records) {
    Array rows;
    for (Map& record : records.maps()) {
        rows.add(record.put(KEY_USE_ID, isMine(record.map("source")) ? CELL_MY_AUDIO : CELL_REMOTE_AUDIO));
    }
    // The page goes in front as one block, in the order it came. markTime() subtracts the row
    // above, so the records must run from oldest to newest.
    cellDataList_.insertAll(1, rows);
    // One further, since the row that was first now has a shout above it, or is known to be the oldest.
    for (int index = 1; index <= rows.size() + 1; ++index) {
        markTime(index);
    }
}

/// The oldest shout of all shows its time, and so does each that ends a pause.
void SpeakHistoryPage::markTime(int index) {
    const Map row = cellDataList_.map(index);
    // Stops at the spacer, and has to stop at an index past the end too: after a first page of 20,
    // insertTimeCell() also asks for row 21.
    if (!isShout(row)) return;
    // A shout 2000 seconds after the one above shows its time, one exactly 1800 after does not.
    // The first row waits until `remain_` is 0, since an older page could still bring the shout
    // before it.
    const bool isDue =
        index == 1 ? remain_ == 0 : createAt(row) - createAt(cellDataList_.map(index - 1)) > MAX_TIME_GAP;
    // The mark has to reach the record in the list, and before the table is laid out, because it
    // adds 30 to the row's height.
    if (isDue) row.map("source").put(KEY_SHOULD_SHOW_TIME, true);
}

std::optional<int> SpeakHistoryPage::findRowIndexByAudioId(std::string_view id) const {
    for (int index = 1; index <= cellDataList_.size(); ++index) {
        if (hasAudioId(cellDataList_.map(index), id)) return index;
    }
    return std::nullopt;
}

bool SpeakHistoryPage::hasMsg() const {
    // The list's size cannot tell, as the spacer remains when the last shout goes.
    return std::ranges::any_of(cellDataList_.maps(), isShout);
}

void SpeakHistoryPage::onLongPressCell(const Map& row) {
    const std::string id = getAudioId(row);
    // The recall request names the shout by both ids, so without either the press does nothing.
    if (id.empty() || remoteId_.empty()) return;
    const std::string url = RECALL_SHEET.url(context_.instance<AppConfigUtil>().productionDomain(),
                                             {{"remoteId", remoteId_}, {"feedId", id}});
    // The height is the same constant by which the sheet lays itself out.
    const Map param{{"showType", "present"},
                    {"pIndicator", "1"},
                    {"pHeight", std::to_string(DeleteDialogPage::HEIGHT)},
                    {"url", url}};
    context_.navigator().open({Route::BUNDLE_PAGE, param}, Animation::BottomToTop);
}

/// A shout that is playing plays on to its end.
void SpeakHistoryPage::deleteAudioData(std::string_view id) {
    const std::optional<int> index = findRowIndexByAudioId(id);
    if (!index) return;
    cellDataList_.removeAt(*index);
    // With the last loaded shout gone, starting over may still bring others from the server.
    if (!hasMsg()) return refresh();
    // The row that moved up has a new one above it, so its pause is measured again. Of shouts at
    // 0, 1000 and 2000 seconds, the last follows a gap of 1000; without the middle one the gap is
    // 2000, and it gets its time.
    markTime(*index);
    tableView_.reload();
}

void SpeakHistoryPage::onClickAudioCell(const Map& row) {
    // Has to be read before stopAudio() clears the state. A tap on the playing shout just stops
    // it, while a tap on another stops the old one and starts the new.
    const bool onlyStops = playing_.isPlaying() && getAudioId(*playing_.curPlayingData) == getAudioId(row);
    stopAudio();
    if (!onlyStops) startPlayAudio(row);
    context_.track("audio_record_page_play_click", row.map("logmap"));
    context_.instance<GlobalEventUtil>().postEventToNative("HISTORY_SWITCH_GUIDE");
}

void SpeakHistoryPage::startPlayAudio(const Map& row) {
    // Set before any sound, while `leftSeconds` is still 0: the row looks idle until the clip
    // starts, but a second tap already counts as a stop.
    playing_.curPlayingData = row;
    audioPlayer_.src(row.map("source").text("audioUrl"))
        .setDidStartCallback([this, row] {
            countDown(row, 0);
            if (context_.utility().getAudioVolume() == 0) context_.toast().show("请调高系统音量");
        })
        .setProgressCallback([this, row](double fraction) { countDown(row, fraction); })
        .setFinishCallback([this] { stopAudio(); })
        .play();
}

void SpeakHistoryPage::countDown(const Map& row, double fraction) {
    // Stored before the redraw, which reads it. Halfway through 7.2 seconds, 3.6 are left and the
    // bubble shows 4.
    playing_.leftSeconds = secondsLeft(row, fraction);
    refreshAudioView(row);
}

void SpeakHistoryPage::stopAudio() {
    if (!playing_.isPlaying()) return;
    // Kept aside because the reset below drops the row that must still be redrawn. The redraw
    // comes last, so that the cell finds its shout stopped.
    const Map stopped = *playing_.curPlayingData;
    audioPlayer_.reset();
    playing_ = {};
    refreshAudioView(stopped);
}

/// Looks the row up each time, as older pages and recalls move it. Out of view, it catches up when it is next filled.
void SpeakHistoryPage::refreshAudioView(const Map& row) {
    const std::optional<int> index = findRowIndexByAudioId(getAudioId(row));
    if (!index) return;
    if (auto* cell = tableView_.rowAt<AudioCell>({.row = *index})) cell->updatePlayView();
}

}  // namespace kovira::shouts::speak
