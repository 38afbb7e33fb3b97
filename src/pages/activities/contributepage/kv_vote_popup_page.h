#pragma once

#include "pages/activities/contributepage/common.h"

namespace kovira::activities::contributepage {

/// Spends the user's tickets on one entry of the contest, at one of the levels that the server offers.
class KVVotePopupPage {
public:
    explicit KVVotePopupPage(Context& context) : context_(context) {}

    void build();

private:
    static constexpr double DEFAULT_SCREEN_WIDTH = 350;

    std::string input(std::string_view key) const;
    void initView();
    void requestUserTicket();
    void showTickets(std::int64_t count);
    void setUpVotesBtns(const Array& levels);
    Label newVotesBtn(const Map& level);
    void selectLabelAction(const Label& cell, std::string_view voteLevel);

    void activityVoteAction();
    void onVoted(const HttpResult& result);
    void gotoTaskListPage();
    void gotoActivityLumo();
    void closePage();

    Context& context_;
    HttpClient httpClient_{context_};
    double cardWidth_ = context_.device().screenWidth(DEFAULT_SCREEN_WIDTH) - 60;
    std::string feedId_ = input("feedId");
    std::string source_ = input("source");
    /// The `voteLevel` of the selected cell.
    std::string selectType_;

    ZStack voteViwe_;
    Label voteNumView_;
    /// Until a cell is selected, a label that is never shown.
    Label selectLabel_;
};

}  // namespace kovira::activities::contributepage
