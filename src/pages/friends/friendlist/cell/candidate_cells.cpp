/*
 * Shows a person with two buttons, for both applicants and recommendations. The base class owns
 * the layout, the taps and the current row, while the two subclasses choose the label styles, the
 * button titles and the source reported for the profile. init attaches the page's actions once,
 * and each fillData then goes through show, which replaces the row that those actions receive.
 */
#include "pages/friends/friendlist/cell/candidate_cells.h"

#include "pages/common/goto_helper.h"
#include "pages/friends/friendlist/row_model.h"

namespace kovira::friends::friendlist {

CandidateCell::CandidateCell(Context& context, const Label& nameView, const Label& textView)
    : context_(context), nameView_(nameView), textView_(textView) {}

void CandidateCell::init(Cell cell, const Action& agreeClick, const Action& disagreeClick) {
    profileEntryView_.add(avatarView_,
                          VStack{nameView_.marginTop(8), textView_.lines(0).marginTop(2)}.weight(1).marginSides(12));
    // The action is copied, as the parameter is a reference that may be gone by the time of a tap.
    // data_ is read at the tap, so a reused cell hands over the row it shows now.
    agreeView_.onTap([this, agreeClick] { agreeClick(data_); });
    disagreeView_.onTap([this, disagreeClick] { disagreeClick(data_); });
    cell.add(HStack{profileEntryView_.weight(1), HStack{agreeView_, disagreeView_}.spacing(8).marginTop(10)}
                 .width(MatchParent)
                 .margins(0, SIDE_MARGIN, 20, SIDE_MARGIN));
}

void CandidateCell::show(const Map& row, std::string_view agreeTitle, std::string_view disagreeTitle,
                         const char* profileSource) {
    data_ = row;
    avatarView_.url(row.text("icon"));
    nameView_.text(row.text("title"));
    textView_.text(row.text("text") + row.text("subText"));
    agreeView_.text(agreeTitle);
    disagreeView_.text(disagreeTitle);
    // The pointer is captured, not the text behind it, so callers must pass something lasting,
    // such as a string literal.
    profileEntryView_.onTap(
        [this, profileSource] { gotoPersonalProfile(context_, data_.text("avatarGoto"), profileSource); });
}

ApplicantCell::ApplicantCell(Context& context)
    : CandidateCell(context, Label().font(CAPTION).color(TEXT_SECONDARY), Label().font(BODY).medium()) {}

void ApplicantCell::fillData(const Map& row) {
    // The list can hold recommendations among the requests, and those are added or ignored rather
    // than agreed to or refused.
    const bool isRecommendation = row.text("theme") == THEME_RECOMMEND;
    show(row, isRecommendation ? "添加" : "同意", isRecommendation ? "忽略" : "拒绝", "friend_page_invite_list");
}

RecommendCell::RecommendCell(Context& context)
    : CandidateCell(context, Label().font(ROW_TITLE), Label().font(CAPTION).color(TEXT_SECONDARY)) {}

void RecommendCell::fillData(const Map& row) {
    const std::string theme = row.text("theme");
    // The default for themes that neither test below matches.
    const char* action = "添加";
    if (theme == THEME_CONTACT_INDEX) action = "查看";
    if (theme == THEME_INVITE) action = "同意";
    show(row, action, "忽略", "friend_page_recommend_list");
}

}  // namespace kovira::friends::friendlist
