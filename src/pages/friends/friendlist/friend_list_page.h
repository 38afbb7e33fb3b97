#pragma once

#include "pages/common/kit.h"
#include "pages/friends/friendlist/count_down_timer.h"
#include "pages/friends/friendlist/friend_helper.h"

namespace kovira::friends::friendlist {

// The keys of the page's input.
inline constexpr const char* KEY_SOURCE = "key_source";
inline constexpr const char* KEY_ACTION = "key_action";

/// One list: the invite strip, incoming requests, the user's friends, and recommendations.
///
/// Nothing guards against overlapping requests. Each reply replaces its whole section, so the last one wins.
class FriendListPage {
public:
    explicit FriendListPage(Context& context) : context_(context) {}

    void onCreate();
    void onResume();
    void onForeground();
    void onDestory();

private:
    void initView();
    void initAdapter();
    void initData();
    void initEvent();

    // Loading.
    void refreshFriends();
    void refreshApplicants();
    void refreshApplicantsAndFriends();
    void requestRecommend(bool hasPermission, bool userTrigger);
    bool hasContactPermission() const;

    // Sections.
    void handleApplicantResponse(const Map& payload);
    void handleFriendResposne(const Map& payload);
    void handleRecommendResponse(const Map& payload, bool userTrigger = false);
    Array getTopModels() const;
    bool showsRecommendations() const { return hasApplicantResponse_ && hasFriendResponse_; }
    void updateAllModels();
    void startCountDownTimer(std::int64_t secondsLeft);
    void reportExposure(const Map& row);

    // What the user does, here and on other pages.
    void accept(const Map& row, std::string_view pageSource);
    void refuse(const Map& row, std::string_view pageSource);
    void findContacts();
    void removeRecommendCell(const Map& target);
    void checkUpgrade();
    void changeRemark(std::string_view remoteId, const std::string& remark);
    void startParseCode();

    Context& context_;
    FriendHelper& friendHelper_ = context_.instance<FriendHelper>();
    CountDownTimer timer_{context_};
    List tableView_;

    Array cellDataList_;
    Array applicantItemModels_;
    Array friendItemModels_;
    Array recommendItemModels_;

    Map applicantResponse_;
    Map friendResponse_;
    Map recommendResponse_;
    bool hasApplicantResponse_ = false;
    bool hasFriendResponse_ = false;
    /// From then on, the cache is ignored.
    bool friendRespSuccess_ = false;
    int friendsCount_ = 0;
    bool hasHandleAction_ = false;
};

}  // namespace kovira::friends::friendlist
