#pragma once

#include "pages/common/kit.h"

namespace kovira::groups::groupinvitedialog {

/// An invitation into a room, with its members. One button joins, and sends friend requests to the chosen ones.
class GroupDialog {
public:
    static constexpr double HEIGHT = 510;
    /// How far it stands above the bottom edge of an iPhone with a home indicator.
    static constexpr double LIFT = 20;

    explicit GroupDialog(Context& context) : context_(context) {}

    void build();

private:
    void initParams();
    void initView();
    View initListView();
    void updateBtn();
    void toggle(int row);
    std::vector<std::string> selectedIds() const;

    void addGroup();
    /// Tells whether anybody was chosen, and so a request was sent.
    bool addRecommend();
    void handleRecommendReply(const Reply& reply);
    void sendInviteSucEvent();
    void showErrorAlert(std::string_view message);
    void close();

    Context& context_;
    /// A call that brings no answer reaches no callback.
    BaseHttpHelper httpHelper_{context_, BaseHttpHelper::NoAnswer::Silent};
    Map dataMap_ = context_.window().extraInitMap().map("data");
    Array listData_ = dataMap_.array("userList");
    std::string source_ = context_.window().extraInitMap().text("from", "window");
    List listView_;
    Label inviteBtn_ = accentButton().radius(BUTTON_RADIUS).size(MatchParent, 60);
};

}  // namespace kovira::groups::groupinvitedialog
