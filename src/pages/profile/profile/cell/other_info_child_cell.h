/*
 * Declares the actions on another user's profile. `setData` is the way in: it passes the profile
 * to `updateAddBtn` and ties `showActions` to the square button, and the other private steps
 * follow from taps.
 */
#pragma once

#include "pages/profile/profile/cell/action_row.h"

namespace kovira::profile::profile {

/// The actions of another user's profile: the next step of the relation, and a sheet with the rest.
class OtherInfoChildCell : public ActionRow {
public:
    explicit OtherInfoChildCell(Context& context);

    void setData(const Map& profile) override;

private:
    void updateAddBtn(const Map& profile);
    void showAddBtn(std::string_view iconPath, std::string_view title, std::function<void()> action);
    void showActions(const Map& profile);

    void openChat();
    void editRemark(const Map& user);
    void reportUser(const std::string& userId);
    void deleteFriendAlert(const std::string& userId);
    void deleteFriend(const std::string& userId);
    void blackUserAlert(const std::string& userId);
    void blackUserAction(const std::string& userId);
    // Asks first, and runs `action` only from the confirming button.
    void confirm(std::string_view title, std::string_view message, std::function<void()> action);

    // Declared before `httpHelper_`, whose initializer uses it; members are initialized in this
    // order.
    Context& context_;
    BaseHttpHelper httpHelper_ = apiClient(context_);
    Image addIcon_ = Image().size(22, 22);
    Label addFriendLabel_ = Label().font(15).bold().color(BLACK);
};

}  // namespace kovira::profile::profile
