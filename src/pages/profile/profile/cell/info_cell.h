#pragma once

#include "pages/profile/profile/cell/action_row.h"
#include "pages/profile/profile/view/reminder_view.h"
#include "pages/profile/profile/view/tip.h"

namespace kovira::profile::profile {

/// The header card: who the user is, how they are connected with the viewer, and what the viewer can do.
class InfoCell : public Row {
public:
    explicit InfoCell(Context& context) : context_(context) {}

    void build(Cell cell);
    /// The first call decides whether this is the own profile.
    void setData(const Map& profile);
    /// 0 until the card has been laid out.
    double infoHeight() const { return root_.laidOutSize().height; }

    /// Tells who filled the school in for the user, once.
    void showSchoolTip(std::string_view text);
    void hideSchoolTip();

private:
    View newUserRow();
    View newRequestBubble();
    View newRecommendList();
    void addActionRow(bool isSelf);

    void fillReminder(const Map& profile);
    void fillAvatar(const Map& user);
    void fillSchool(const Map& profile);
    void gotoSchoolSearch();

    Context& context_;
    bool isSelf_ = false;
    ActionRow* actionRow_ = nullptr;
    Array relationTags_;
    std::optional<Tip> tip_;

    VStack root_;
    ReminderView reminder_{context_};
    Image headView_;
    Label nameView_ = Label().font(20);
    HStack schoolView_;
    Label tvSchool_ = Label().font(14).color(TEXT_FAINT);
    Image ivEditSchool_ = Image(hostImage("/s1/u/ehbehgfg/ic_edit_school.png")).size(14, 14);
    Image fillSchoolView_ = Image(hostImage("/s1/u/ehbehgfg/ic_fill_schollo_profile.png")).size(174, 27);
    ZStack requestTextRoot_;
    Label tvRequestText_ = Label().font(16).lines(10);
    List recommendList_;
};

}  // namespace kovira::profile::profile
