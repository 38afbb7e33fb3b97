/*
 * Runs the card maker: it loads title suggestions and prize rows, keeps the user's ticks in those
 * rows, and publishes the result. `list_` is the shared state behind the grid, the tick limit, the
 * publish button and the request, so changes to it are followed by a redraw and a button update.
 * Custom prizes and cancelled rewards come back from other pages as events. A reload can build a
 * new title field, so the title is saved before one and put back by the next draw.
 */
#include "pages/activities/scrapingactivity/make/make_scratch_page.h"

#include <algorithm>
#include <utility>

#include "host/native/kv_media_selector.h"
#include "pages/activities/scrapingactivity/make/head_cell.h"
#include "pages/activities/scrapingactivity/make/image_text_cell.h"
#include "pages/activities/scrapingactivity/make/prize_row.h"
#include "pages/common/page_frame.h"

namespace kovira::activities::scrapingactivity {
namespace {

constexpr const char* CREATE_HOME_API = "/ext2/kovira/guaguale/activity/createHome";
constexpr const char* TYPE_HEAD = "type_head";
constexpr const char* TYPE_IMAGE_TEXT = "type_pic_text";
constexpr int COLUMNS = ImageTextCell::COLUMNS;

/// What the publish button takes of the page's height.
constexpr double FOOTER_HEIGHT = 111;

int lineOf(int row) {
    return (row - HEAD_ROW - 1) / COLUMNS;
}

}  // namespace

void MakeScratchPage::build() {
    initView();
    initData();
    initEvent();
    // On hosts other than iOS the title field is enabled only while the page is showing, so it
    // takes no input under a page opened on top.
    if (!context_.isIOS()) {
        context_.window().onAppear([this] { setTitleEditable(true); });
        context_.window().onDisappear([this] { setTitleEditable(false); });
    }
    context_.track("create_guaguale_pageview", {{"source", context_.window().extraInitMap().text("source")}});
}

void MakeScratchPage::initView() {
    Image fade = Image(hostImage("/s1/u/bcajcjihj/make_scratch_bg.png")).mode(ContentMode::Stretch);
    tvConfirm_.onTap([this] { publish(); });

    context_.window().add(
        ZStack{VStack{Label("制作刮刮乐").font(TITLE).color(INK).gravity(CenterHorizontal).margins(26, 0, 12, 0),
                      buildList().fillParent().margins(0, 5, FOOTER_HEIGHT, SIDE_MARGIN)}
                   .fillParent(),
               fade.size(MatchParent, 125).gravity(Bottom).marginBottom(21),
               tvConfirm_.width(MatchParent).gravity(Bottom).margins(0, SIDE_MARGIN, 40, SIDE_MARGIN),
               checkFriend_.gravity(Bottom | CenterHorizontal).marginBottom(FOOTER_HEIGHT)}
            .fillParent()
            .background(CREAM)
            .onTap([this] { context_.window().endEditing(); }));
}

List MakeScratchPage::buildList() {
    // Takes the field again whenever the head cell is filled, so that `et_` refers to the cell in
    // use.
    const auto fillHead = [this](const HeadCell& cell, int) { et_ = cell.field(); };
    // The field must be stored before the draw, since `showTitle` writes through `et_` and does
    // nothing without it.
    const auto onHeadBuilt = [this](const TextInput& field) {
        et_ = field;
        randomTitle();
    };
    return listView_.layout(columnsLayout(context_, COLUMNS))
        .rowCount([this] { return list_.size(); })
        .reuseId([](int row) { return row == HEAD_ROW ? TYPE_HEAD : TYPE_IMAGE_TEXT; })
        .spanSize([](int row) { return row == HEAD_ROW ? COLUMNS : 1; })
        .cell<HeadCell>(TYPE_HEAD, fillHead, onHeadBuilt, [this] { randomTitle(); })
        .cell<ImageTextCell>(TYPE_IMAGE_TEXT, [this](ImageTextCell& cell, int row) { fillPrize(cell, row); })
        .onSelect([this](int row) { select(row); })
        .onScroll([this](double offset) {
            context_.window().endEditing();
            PullToClose{.threshold = 80}.check(context_, offset);
        });
}

void MakeScratchPage::initData() {
    const auto onAnswer = [this](const HttpResult& result) {
        toastReply(context_, result);
        const Map data = result.data();
        for (const Value& suggestion : data.array("randomTitle")) {
            randomTitle_.push_back(suggestion.asText().value_or(""));
        }
        randomTitle();

        // The empty map takes position 1 for the head cell, which makes the prize rows start at 2
        // and lets grid rows index `list_` directly.
        list_.removeAll().add(Map()).addAll(data.array("prizeLists"));
        listView_.reload();
        updateConfirmBtn();
    };
    // Read whatever the outcome: without a reply the grid keeps its head cell alone.
    httpClient_.post(CREATE_HOME_API, {}, onAnswer);
}

// Both events come from pages opened by `select`: the text editor and the sheet that confirms a
// cancelled reward.
void MakeScratchPage::initEvent() {
    onEvent(context_, CUSTOMTEXT_INFORMATION_UPDATE_TEXT, [this](const Map& saved) {
        tryInsertCell({{"content", saved.text("text")}});
    });
    onEvent(context_, CONFIRM_CANCEL_SCRATCH, [this](const Map& confirmed) { cancelReward(confirmed.text("type")); });
}

void MakeScratchPage::randomTitle() {
    // A saved title wins over the suggestions and is cleared as it is shown, so it comes back once
    // and the next tap on the random button draws a suggestion again.
    if (!tempTitle_.empty()) return showTitle(std::exchange(tempTitle_, {}));
    if (randomTitle_.empty()) return;
    showTitle(randomTitle_[curTitleIndex_]);
    // Suggestions go round in order: with three of them, 0, 1, 2, then 0. The empty check above
    // also keeps this from dividing by zero.
    curTitleIndex_ = (curTitleIndex_ + 1) % randomTitle_.size();
}

void MakeScratchPage::showTitle(std::string_view text) {
    if (et_) et_->text(text);
}

void MakeScratchPage::setTitleEditable(bool editable) {
    if (et_) et_->enabled(editable);
}

void MakeScratchPage::fillPrize(ImageTextCell& cell, int row) const {
    cell.fillData(list_.map(row), lineOf(row) == lineOf(list_.size()));
}

// Whether the row may be clicked is settled first, so a disabled tile shows its own message even
// if it has an `editType`. Only rows without a text or image editor reach the tick.
void MakeScratchPage::select(int row) {
    if (row == HEAD_ROW) return context_.window().endEditing();

    const Map prize = list_.map(row);
    if (prize.text("enableClick") != "1") {
        toastUnlessEmpty(context_, prize.text("clickToast"));
    } else if (prize.text("editType") == "text") {
        context_.navigator().open(makeUtil_.getEditTextGoto());
    } else if (prize.text("editType") == "image") {
        pickImage();
    } else {
        toggleTick(row);
    }
}

// Unticking an official reward changes nothing here: the row is remembered, and `cancelReward`
// unticks it once the sheet confirms. The limit is tested only when ticking, so a prize can still
// be unticked with six ticked.
void MakeScratchPage::toggleTick(int row) {
    const Map prize = list_.map(row);
    if (isChecked(prize) && prize.text("type") == PRIZE_OFFICIAL) {
        rewardToCancel_ = prize;
        context_.navigator().open(makeUtil_.getRedWalletDialogGoto());
    } else if (!isChecked(prize) && MakeUtil::getSelectMaps(list_).size() >= MAX_CHECKED) {
        context_.toast().show("奖励塞不下啦");
    } else {
        setChecked(prize, !isChecked(prize));
    }
    updateConfirmBtn();
    // Refills just the tapped tile, and only if the list has a cell for it. A full reload would
    // also touch the head cell and its title.
    if (auto* cell = listView_.rowAt<ImageTextCell>({.row = row})) fillPrize(*cell, row);
}

void MakeScratchPage::cancelReward(const std::string& type) {
    // The event names only a type, which several rewards may share: the one that was tapped goes first.
    std::vector<Map> candidates = list_.maps();
    // Taking the remembered row also clears it, so it serves one confirmation. Declining on the
    // sheet sends no event, and the row then stays until the next official reward is tapped.
    if (const auto tapped = std::exchange(rewardToCancel_, std::nullopt)) {
        candidates.insert(candidates.begin(), *tapped);
    }

    // If the remembered row has another type, the search goes on through the grid. No match leaves
    // everything as it is.
    const auto reward = std::ranges::find(candidates, type, [](const Map& row) { return row.text("type"); });
    if (reward == candidates.end()) return;
    setChecked(*reward, false);
    reloadKeepingTitle();
}

void MakeScratchPage::pickImage() {
    if (!context_.native().has(NativeFeature::MediaSelector)) return;
    KVMediaSelector& selector = context_.native().mediaSelector();
    selector.setShowLoadingCallback([this] {
        if (context_.isIOS()) return context_.toast().showLoading();
        context_.toast().forceShowLoading();
    });
    selector.selectImage([this](bool success, const Map& param, const Value& predict) {
        // Ends the loading toast before looking at the outcome, so it also goes away when no image
        // was chosen.
        context_.toast().endLoading();
        if (success) tryInsertCell({{"image", param.text("filename")}, {"predictInfo", predict}});
    });
}

void MakeScratchPage::tryInsertCell(const Map& request) {
    makeUtil_.tryInsert(request, list_, [this] { reloadKeepingTitle(); });
}

// The title has to be read before the reload, because a rebuilt head cell draws its title from
// `tempTitle_`. If it was empty, the draw falls back to a suggestion.
void MakeScratchPage::reloadKeepingTitle() {
    tempTitle_ = title();
    listView_.reload();
    updateConfirmBtn();
}

// This changes the look only. The button still takes taps at half strength, and `publish` itself
// turns away an empty selection.
void MakeScratchPage::updateConfirmBtn() {
    tvConfirm_.background(RED.withAlpha(MakeUtil::getSelectMaps(list_).empty() ? 0.5 : 1));
}

void MakeScratchPage::publish() {
    const Array prizes = MakeUtil::getRequestParam(list_);
    if (prizes.empty()) return;
    makeUtil_.publish(
        {{"title", title()}, {"checkFriend", checkFriend_.isTicked() ? "1" : "0"}, {"prize", toJson(prizes)}});
}

}  // namespace kovira::activities::scrapingactivity
