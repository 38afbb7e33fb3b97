/*
 * Shows a card with the user's remaining tickets and up to six vote levels, and sends a vote at
 * the selected level. The card appears with a count of 0 and no cells, and the reply to the ticket
 * request fills in both. `selectType_` carries the selection from the cells to the vote button. A
 * vote that succeeds closes the page, and a refusal for lack of tickets leads on to the tasks.
 */
#include "pages/activities/contributepage/kv_vote_popup_page.h"

#include <algorithm>
#include <cmath>

#include "pages/common/toast.h"

namespace kovira::activities::contributepage {
namespace {

constexpr const char* ACTIVITY_VOTE_URL = "/ext2/kovira/school/activity/vote";
constexpr const char* USER_TICKET_URL = "/ext2/kovira/school/activity/voteLevelList";
/// The refusal that sends the user off to earn tickets.
constexpr int CODE_NEEDS_TASKS = 400;

// Two rows of three end at 58 + 2 * 70 + 10 = 208, above the ticket count at 230.
constexpr int MAX_LEVELS = 6;
constexpr int COLUMNS = 3;
constexpr Point FIRST_CELL{20, 58};
constexpr double CELL_HEIGHT = 70;
constexpr double CELL_GAP = 10;

}  // namespace

void KVVotePopupPage::build() {
    // The callback has to run after `initView`, which writes a count of 0 over whatever is there.
    requestUserTicket();
    initView();
    context_.track("school_activity_votelist_windowshow", {{"source", source_}, {"feedId", feedId_}});
}

// Also called by the initialisers of `feedId_` and `source_`, so it may use only members declared
// before them, such as `context_`.
std::string KVVotePopupPage::input(std::string_view key) const {
    return context_.window().extraInitMap().get(key).toText();
}

void KVVotePopupPage::initView() {
    showTickets(0);
    Label sureVote = accentButton("投票").size(130, 45).onTap([this] { activityVoteAction(); });
    voteViwe_
        .add(Label("为TA投票").font(TITLE).color(BLACK).gravity(CenterHorizontal).marginTop(18),
             voteNumView_.font(14).color(BLACK.withAlpha(0.5)).gravity(CenterHorizontal).marginTop(230),
             sureVote.gravity(Bottom | CenterHorizontal).marginBottom(26))
        .size(cardWidth_, 343)
        .background(WHITE)
        .radius(CARD_RADIUS)
        .swallowTaps();
    // The card swallows its own taps, so only a tap on the dimmed ground around it closes the
    // page.
    context_.window().add(
        ZStack{voteViwe_.gravity(Center)}.fillParent().background(DIMMING).onTap([this] { closePage(); }));
}

void KVVotePopupPage::requestUserTicket() {
    httpClient_.post(USER_TICKET_URL, {}, [this](const HttpResult& result) {
        // After a failure there are no cells to select, so the vote button does nothing.
        if (!result.success) return;
        showTickets(result.data().integer("residueTicKet"));
        setUpVotesBtns(result.data().array("voteLevelList"));
    });
}

void KVVotePopupPage::showTickets(std::int64_t count) {
    voteNumView_.text("剩余" + std::to_string(count) + "票");
}

void KVVotePopupPage::setUpVotesBtns(const Array& levels) {
    // A card 290 wide gives cells of (290 - 40 - 20) / 3, about 76.7, with left edges at 20, 106
    // and 193. Place 4 is in column 1 and row 1, at 106 from the left and 138 from the top.
    const double width = (cardWidth_ - 2 * FIRST_CELL.x - (COLUMNS - 1) * CELL_GAP) / COLUMNS;
    for (int place = 0; place < std::min(levels.size(), MAX_LEVELS); ++place) {
        const int column = place % COLUMNS;
        const int row = place / COLUMNS;
        // Places count from 0 but the array's entries from 1.
        voteViwe_.add(newVotesBtn(levels.map(place + 1))
                          .size(width, CELL_HEIGHT)
                          .marginLeft(std::floor(FIRST_CELL.x + (width + CELL_GAP) * column))
                          .marginTop(FIRST_CELL.y + (CELL_HEIGHT + CELL_GAP) * row));
    }
}

Label KVVotePopupPage::newVotesBtn(const Map& level) {
    const std::string voteLevel = level.text("voteLevel");
    Label cell = Label(level.get("tickets").toText()).font(BUTTON).color(BLACK).align(Center);
    // This level is selected from the start. If the server does not offer it, nothing is selected
    // until the user taps a cell.
    if (voteLevel == "vote_level_all") selectLabelAction(cell, voteLevel);
    return cell.background(BLACK.withAlpha(0.05)).radius(RADIUS).onTap([this, cell, voteLevel] {
        selectLabelAction(cell, voteLevel);
    });
}

// The border set on `selectLabel_` has to show on the cell itself, so this relies on a copied
// label standing for the same view. The old border goes first, so that tapping the selected cell
// again leaves it framed.
void KVVotePopupPage::selectLabelAction(const Label& cell, std::string_view voteLevel) {
    selectLabel_.border(0, CLEAR);
    selectLabel_ = cell;
    selectLabel_.border(CHOSEN_BORDER, ACCENT);
    selectType_ = voteLevel;
}

void KVVotePopupPage::activityVoteAction() {
    if (feedId_.empty() || selectType_.empty()) return;
    const Map params{{"feedId", feedId_},
                     {"voteKey", selectType_},
                     {"isDirect", "0"},
                     {"source", input("actionSource")},
                     {"rank", input("rank")}};
    context_.toast().showLoading();
    httpClient_.post(ACTIVITY_VOTE_URL, params, [this](const HttpResult& result) { onVoted(result); });
}

void KVVotePopupPage::onVoted(const HttpResult& result) {
    // A call without a reply reads as an empty one: nothing to tell, and no code of its own.
    context_.toast().endLoading();
    toastUnlessEmpty(context_, result.response.text("em"));
    if (result.success) {
        // The event carries the reply's data with the post's id added, and goes out before the
        // page closes.
        postEvent(context_, "APPEARANCEVOTEDSUCCESSFULLY", NATIVE + ZQ + ZYL, result.data().put("feedId", feedId_));
        return closePage();
    }
    // After any other refusal the card stays open, so the user can choose another level or try
    // again.
    if (result.response.integer("errcode") != CODE_NEEDS_TASKS) return;
    // Opened from the contest page itself, only the tasks are laid over it.
    if (source_ == "activityLumo") return gotoTaskListPage();
    gotoActivityLumo();
}

void KVVotePopupPage::gotoTaskListPage() {
    const Map sheet{{"showType", "present"},
                    {"pHeight", "527"},
                    {"openScale", "0"},
                    {"pIndicator", "0"},
                    {"extraInfo", Map{{"source", "KVVotePopupPage"}}}};
    context_.navigator().openAndClose(webRoute(context_.addresses().contestTaskPage, {{"_ui_bg", "ffb1cb"}}, sheet),
                                      Animation::None);
}

void KVVotePopupPage::gotoActivityLumo() {
    context_.navigator().openAndClose(webRoute(context_.addresses().contestPage, {{"_ui_bg", "000000"}, {"_task", 1}}),
                                      Animation::None);
}

void KVVotePopupPage::closePage() {
    context_.navigator().close(Animation::None);
}

}  // namespace kovira::activities::contributepage
