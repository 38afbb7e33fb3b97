#pragma once

#include "pages/profile/profile/profile_feed.h"
#include "pages/profile/profile/profile_grid.h"

namespace kovira::profile::profile {

/// One user's profile, the signed-in user's own or anyone else's: it loads the profile, and follows what other pages
/// change.
///
/// The profile and the first posts are asked for together. Posts show only once the profile has been answered.
class UserProfile {
public:
    explicit UserProfile(Context& context) : context_(context) {}

    void build();
    /// Loads the posts again if the widget has come or gone since the last call.
    void tryRefresh();

private:
    void initParams();
    void initListen();
    void initData();
    void initEvent();

    // Loading.
    /// Nothing unless this is the signed-in user's profile.
    std::optional<Map> getProfileFromCache() const;
    void getProfileData();
    void takeProfile(const Map& profile);
    bool onFeedLoaded();
    void reloadAdapter();

    // What other pages have changed.
    void refreshUser(std::string_view userId);
    void refreshFromCache();
    void deleteItem(std::string_view id);
    void updateVisible(const Map& choice);
    void updateRemark(const std::string& remark);

    void exposure();
    void exposureFillSchool(const Map& profile);

    std::string relation() const { return infoMap_ ? infoMap_->text("relation") : ""; }
    bool isSelf() const { return relation() == RELATION_SELF; }
    /// Whether a friend's posts are blurred for want of the home-screen widget.
    bool isBanScan() const;

    Context& context_;
    ProfileHelper& helper_ = context_.instance<ProfileHelper>();
    BaseHttpHelper httpHelper_ = apiClient(context_);
    ProfileFeed feed_{context_, [this] { return onFeedLoaded(); }};
    ProfileGrid grid_{context_, feed_};

    std::optional<Map> infoMap_;
    /// The cached own profile, which stands in if the first request fails.
    std::optional<Map> localInfoMap_;
    int latestRequest_ = 0;
    /// The latest profile request has been answered.
    bool netProfileReload_ = false;

    bool widgetExp_ = false;
    /// As of the last `tryRefresh`.
    std::optional<bool> isInstallWidget_;

    /// The page appeared before its profile was known, and that is still to be reported.
    bool isPageExposed_ = false;
    bool fillSchoolExposed_ = false;
};

}  // namespace kovira::profile::profile
