/*
 * Runs the invite step, from the guide's data to the way home. A tap on a row stores clickIndex_
 * and opens the invite sheet, a channel tap copies it to shareIdx_, and leaving the app marks that
 * row as shared and clears both. The button opens once the marked rows reach skipThreshold_, which
 * a fresh guide may change after an invite was sent. The data must be loaded before the views are
 * built, since the button's first colours depend on it.
 */
#include "pages/signin/RegisterShare/main_page.h"

#include <algorithm>
#include <utility>

#include "pages/common/event_names.h"
#include "pages/common/pop_show.h"
#include "pages/signin/RegisterShare/card_sizes.h"
#include "pages/signin/register_flow.h"

namespace kovira::signin::registershare {

void MainPage::create() {
    initData();
    addContentView();
    context_.track("reg_invitefirend_guide_pageshow");
    reportPopShow(context_, "friendGuide", {{"extra", ""}});
    initEvents();
    initLifecycle();
    context_.window().setBackKeyEnabled(false);
}

void MainPage::initData() {
    const Map guide = context_.window().extraInitMap();
    skipThreshold_ = guide.number("skipThreshold");
    titleImageView_.url(guide.text("titleImg"));
    for (const Map& invitation : guide.array("lists").maps()) {
        // The size is read before the row is added, so the first row becomes "No.1".
        listData_.add({.numberText = "No." + std::to_string(listData_.size() + 1),
                       .unselectDesc = invitation.text("content"),
                       .selectDesc = guide.text("completeContent", "邀请已发出")});
    }
}

void MainPage::addContentView() {
    listContainer_.add(titleImageView_.fit().margins(20, 20, 0, 20),
                       tabelView_.size(MatchParent, 285).margins(5, 15, 0, 15));
    initAdapter();
    fitToScreen();

    context_.window().add(VStack{Label("邀请朋友").font(16).bold().marginTop(topGap(context_, 55)),
                                 listContainer_.marginTop(40).radius(CORNER_RADIUS).background(ACCENT)}
                              .alignChildren(CenterHorizontal)
                              .fillParent());
    context_.window().add(btnView_.gravity(Bottom).marginBottom(bottomGap(context_)).onTap([this] { start(); }));
    refreshBtn();
}

void MainPage::initAdapter() {
    tabelView_.rowCount([this] { return listData_.size(); })
        .cell<ShareCell>("type_cell", [this](ShareCell& cell, int row) { cell.fillData(listData_.get(row)); })
        .onSelect([this](int row) { selectCell(row); });
}

void MainPage::initEvents() {
    onEvent(context_, SEND_INVITE_SUCCESS, [this] { refreshRegGuide(); });
    // The handler is given no row, so the channel tap is credited to the row that last opened the
    // sheet.
    onEvent(context_, SHARE_CODE_CLICK, [this] { shareIdx_ = clickIndex_; });
    onConfigChange(context_, BUNDLE_ID, [this] { fitToScreen(); });
}

void MainPage::initLifecycle() {
    PageWindow& window = context_.window();
    // iOS counts the share on the return to the foreground, other platforms when the page
    // disappears. Either may come without a share, and countPendingShare then does nothing.
    if (context_.isIOS()) {
        window.onForeground([this] { countPendingShare(); });
    } else {
        window.onDisappear([this] { countPendingShare(); });
    }
    window.onAppear([this] {
        // The exchange sets the flag and returns its old value, so the event is posted on the
        // first appearance alone.
        if (std::exchange(parseCode_, true)) return;
        postEvent(context_, KOVIRA_PARSE_CODE, NATIVE + ZYL, Map{{"from", "register"}});
    });
}

void MainPage::fitToScreen() {
    const CardSizes sizes(context_);
    sizes.setImageViewSize(titleImageView_);
    sizes.setListContainerSize(listContainer_);
}

void MainPage::selectCell(int row) {
    // A shared row no longer opens the sheet, so it cannot be counted twice.
    if (listData_.get(row).share) return;
    clickIndex_ = row;
    // Rows count from 1, which leaves 0 free for NO_ROW. Row 1 is tracked as index "0".
    const std::string index = std::to_string(row - 1);
    context_.navigator().open({"InviteAlertViewController", {{"logSource", "reg_invitefirend_guide" + index}}});
    context_.track("reg_invitefirend_guide_share_click", {{"index", index}});
}

void MainPage::countPendingShare() {
    if (shareIdx_ == NO_ROW) return;
    listData_.get(shareIdx_).share = true;
    // Clearing both keeps the next departure from counting this share again, and a channel tap
    // counts only after a new tap on a row.
    clickIndex_ = shareIdx_ = NO_ROW;
    refreshBtn();
    tabelView_.reload();
}

void MainPage::refreshRegGuide() {
    HttpClient(context_).post(REG_GUIDE_API, {}, [this](const HttpResult& result) {
        // Only a success can change the threshold: a refusal's data is no guide.
        const double threshold = result.data().number("skipThreshold", NO_THRESHOLD);
        // A guide without a threshold reads as -1 and keeps the old one. A threshold of 0 passes
        // and opens the button at once.
        if (!result.success || threshold <= NO_THRESHOLD) return;
        skipThreshold_ = threshold;
        refreshBtn();
    });
}

bool MainPage::canClick() const {
    // The threshold need not be whole: 1.5 takes two shares.
    return static_cast<double>(std::ranges::count(listData_, true, &CellData::share)) >= skipThreshold_;
}

void MainPage::refreshBtn() {
    btnView_.background(canClick() ? ACCENT : OUTLINE).color(canClick() ? BLACK : TEXT_DISABLED);
}

void MainPage::start() {
    // The tap handler stays on the button while it is greyed out, so the check is repeated here.
    if (!canClick()) return;
    context_.track("reg_invitefirend_guide_start_click");
    openMain(context_);
}

}  // namespace kovira::signin::registershare
