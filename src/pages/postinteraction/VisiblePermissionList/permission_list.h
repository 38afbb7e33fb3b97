#pragma once

#include "pages/common/avatar_picker/avatar_picker.h"
#include "pages/common/kit.h"

namespace kovira::postinteraction::visiblepermissionlist {

/// Who can see a post: the school, all friends, only the user, or chosen friends. Only friends combine.
class PermissionList {
public:
    explicit PermissionList(Context& context) : context_(context) {}

    void build();
    void viewDisappear() { setShowedSchoolNewTips(); }

private:
    // Loading.
    void requestListData();
    void handleSuccessData(const Map& data);
    void addFriendRows(const Array& friends);
    void chooseAtStart(int friendCount);
    void handleRefreshData(const Map& data);
    void resetListView();

    // Choosing.
    void selectCell(int row);
    void choose(const Map& chosen);
    void explainChoice(std::string_view type);
    void showHintOnce(std::string_view key, std::string_view hint);
    void checkGotoSchoolPage();
    void setShowedSchoolNewTips();
    void updateCompleteButton();

    // The choice as it stands.
    Map rowOfType(std::string_view type) const;
    bool isChosen(std::string_view type) const { return isSelectItem(rowOfType(type)); }
    const char* flagOf(std::string_view type) const { return isChosen(type) ? "1" : "0"; }
    bool selectSchoolCanComplete() const { return school_.integer("canComplete") == 1; }
    std::vector<Map> selectedFriends() const;
    std::string selectUserIdsValue() const { return userIdsValue(selectedFriends()); }

    // Completing.
    void completeAction();
    void updateVisible();
    void notifyComplete();
    void logClickComplete();

    Context& context_;
    HttpClient httpClient_{context_};
    AvatarPicker picker_{context_};
    Map input_ = context_.window().urlParams();
    std::string originFeedType_ = input_.text("feedType", "1");
    /// Empty for a post that is yet to be published.
    std::string originFeedId_ = input_.text("feedId");

    /// The first reply, or its failure, fixes the rows for good.
    Array listData_;
    /// The latest school record, which says whether the school can be chosen. Only the first is a row too.
    Map school_;
};

}  // namespace kovira::postinteraction::visiblepermissionlist
