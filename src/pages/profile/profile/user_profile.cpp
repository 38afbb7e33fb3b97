/*
 * Runs the profile page: it finds out whose profile to show, requests that profile and the posts
 * side by side, and hands both to the grid. Posts that arrive early wait in the feed until the
 * profile's reply reloads the grid; later ones reload it themselves. `infoMap_` holds the profile
 * in use, and its `relation` decides what applies, such as changes to posts on the own profile and
 * blurring on a friend's. Events from other pages either change this state in place or start the
 * requests again.
 */
#include "pages/profile/profile/user_profile.h"

#include <utility>

#include "host/native/kv_widget_manage.h"
#include "pages/common/event_names.h"
#include "pages/common/signed_in_user.h"
#include "pages/profile/profile/friend_relation_helper.h"
#include "runtime/nuv/interp.h"

namespace kovira::profile::profile {
namespace {

constexpr const char* PROFILE_URL = "ext/kovira/user/profile";
/// What is placed by the header card waits so long for it to be laid out.
constexpr double SETTLE_SECONDS = 0.5;

/// Of the visibility picker's event.
Audience audienceOf(const Map& choice) {
    // The flags win over `selectIds`, in this order. With no flag at "1", a filled `selectIds`
    // means chosen friends and an empty one nobody.
    if (choice.text("isOnlyMeself") == "1") return Audience::OnlyMe;
    if (choice.text("isSelectSchool") == "1") return Audience::School;
    if (choice.text("isSelectAll") == "1") return Audience::AllFriends;
    return choice.text("selectIds").empty() ? Audience::Nobody : Audience::ChosenFriends;
}

}  // namespace

// The parameters come first, as the requests need the user's id, and the grid is in the window
// before a reply can reload it.
void UserProfile::build() {
    initParams();
    context_.window().add(grid_.build());
    initListen();
    initData();
    initEvent();
}

void UserProfile::tryRefresh() {
    if (!context_.native().has(NativeFeature::WidgetManage)) return;
    const bool isInstalled = context_.native().widgetManage().isInstalled();
    // The first call only records the state, as there is nothing to compare it with. After a later
    // change the posts are loaded afresh, and once the profile is in, their arrival makes
    // `onFeedLoaded()` decide on the blurring again.
    if (isInstallWidget_ && *isInstallWidget_ != isInstalled) feed_.getFeedData(/*isRefresh=*/true);
    isInstallWidget_ = isInstalled;
}

void UserProfile::initParams() {
    const Native& native = context_.native();
    // `isBanScan()` relies on this flag to know that `widgetManage()` is available before calling
    // it.
    widgetExp_ = native.has(NativeFeature::GlassEffectView) && native.has(NativeFeature::WidgetManage) &&
                 context_.utility().getUserBoolean("inWidgetExp", false);

    const Map params = context_.window().urlParams();
    const std::string remoteId = params.text("remoteId");
    nuv::println("uid : " + remoteId);
    helper_.userId = remoteId.empty() ? signedInUser(context_).userId : remoteId;
    helper_.source = params.text("source");
    helper_.showSettingRed = params.text("showSettingRed");
    helper_.extraInfo = params.text("extraInfo");
}

void UserProfile::initListen() {
    context_.window().onAppear([this] {
        if (infoMap_) {
            exposure();
        } else {
            isPageExposed_ = true;
        }
        tryRefresh();
        nuv::println("userProfile viewAppear");
    });
}

void UserProfile::initData() {
    // Comes before the request, whose reply uses the cached profile as its fallback and then drops
    // it.
    localInfoMap_ = getProfileFromCache();
    getProfileData();
    feed_.getFeedData(/*isRefresh=*/true);
}

void UserProfile::initEvent() {
    onEvent(context_, "DELETE_FEED", [this](const Map& post) { deleteItem(post.text("id")); });
    onEvent(context_, USER_INFORMATION_UPDATE_COMPLETE, [this] { refreshFromCache(); });
    onEvent(context_, PROFILE_DELETE_FRIEND, [this](const Map& change) { refreshUser(change.text("remoteId")); });
    // This event spells its key `remoteid`, unlike the one above.
    onEvent(context_, REFRESH_USER, [this](const Map& change) { refreshUser(change.text("remoteid")); });
    onEvent(context_, SCHOOL_UPDATE_COMPLETE, [this] { getProfileData(); });
    onEvent(context_, USER_INFORMATION_UPDATE_REMARK, [this](const Map& change) {
        if (change.text("remoteId") == helper_.userId) updateRemark(change.text("remark"));
    });
    onEvent(context_, VISIBLE_PERMISSIONS_COMPLETE, [this](const Map& choice) { updateVisible(choice); });
}

std::optional<Map> UserProfile::getProfileFromCache() const {
    Map cached = context_.utility().userProfileMap();
    if (cached.map("userinfo").text("userId") != helper_.userId) return std::nullopt;
    // `isSelf()` goes by the relation, so a cached profile needs it to count as the own one.
    return cached.put("relation", RELATION_SELF);
}

void UserProfile::getProfileData() {
    // Until the reply is in, arriving posts do not reload the grid, and a button refresh that
    // falls due hides the widget button.
    netProfileReload_ = false;
    const int request = ++latestRequest_;
    // A call without an answer comes back as a failure too, so the page always leaves its loading state.
    httpHelper_.doPost(ErrorToast::On, PROFILE_URL, {{"remoteId", helper_.userId}},
                       [this, request](const Reply& reply) {
                           // With requests 1 and 2 both under way, `latestRequest_` is 2 and the
                           // reply to 1 is dropped, even if it comes last.
                           if (request != latestRequest_) return;
                           if (reply.ok()) {
                               takeProfile(reply.data());
                           } else if (localInfoMap_) {
                               // Without a cached profile a failure leaves `infoMap_` alone: a
                               // failed refresh keeps the profile on show, while a failed first
                               // load ends in the failure row.
                               infoMap_ = localInfoMap_;
                           }
                           localInfoMap_.reset();
                           // Has to follow the update of `infoMap_`, from which `exposure()` takes
                           // the relation.
                           if (std::exchange(isPageExposed_, false)) exposure();
                           netProfileReload_ = true;
                           reloadAdapter();
                       });
}

void UserProfile::takeProfile(const Map& profile) {
    // Set first, because `isSelf()` reads it.
    infoMap_ = profile;
    if (isSelf()) {
        // The text is looked up when the timer fires, so it comes from the profile held by then.
        context_.after(SETTLE_SECONDS, [this] { grid_.showSchoolTip(infoMap_.value_or(Map()).text("showSchoolTip")); });
        context_.utility().saveUserProfileMap(profile);
    }
    exposureFillSchool(profile);
}

bool UserProfile::onFeedLoaded() {
    // Otherwise the profile's reply shows the posts.
    if (infoMap_ && netProfileReload_) reloadAdapter();
    // Asked after the reload, which may just have built or removed the preview.
    return !grid_.showsPreview();
}

void UserProfile::reloadAdapter() {
    grid_.reload(infoMap_, isBanScan());
    // The flag is read when the timer fires, so a request begun within that half second hides the
    // button until its own reply reloads the grid.
    context_.after(SETTLE_SECONDS, [this] { grid_.refreshSettingLabelTop(netProfileReload_); });
}

void UserProfile::refreshUser(std::string_view userId) {
    if (userId != helper_.userId) return;
    getProfileData();
    feed_.forceRefresh();
}

void UserProfile::refreshFromCache() {
    const auto cached = getProfileFromCache();
    // Until a profile has been taken in, the relation is empty and the event is ignored.
    if (!isSelf() || !cached) return;
    infoMap_ = cached;
    reloadAdapter();
}

void UserProfile::deleteItem(std::string_view id) {
    // Reloading the rows is enough, as the own profile is not blurred and has no preview to
    // rebuild.
    if (isSelf() && !id.empty() && feed_.deleteItem(id)) grid_.reloadRows();
}

void UserProfile::updateVisible(const Map& choice) {
    const std::string feedId = choice.text("feedId");
    if (!isSelf() || feedId.empty()) return;
    feed_.updateVisible(feedId, audienceOf(choice));
    reloadAdapter();
}

void UserProfile::updateRemark(const std::string& remark) {
    // The feed is told even while no profile is known.
    feed_.updateRemark(remark);
    if (!infoMap_) return;
    Map user = infoMap_->map("userinfo");
    // A remark "Al" also becomes the name, while an empty one brings back `realName`.
    user.put("remark", remark).put("name", remark.empty() ? user.text("realName") : remark);
    reloadAdapter();
}

void UserProfile::exposure() {
    if (!infoMap_) return;
    context_.track("profile_pageshow", {{"relation", relation()},
                                        {"remote_id", helper_.userId},
                                        {"source", helper_.source},
                                        {"is_see", isBanScan() ? "0" : "1"}});
}

void UserProfile::exposureFillSchool(const Map& profile) {
    const bool showsGuide = isSelf() ? profile.map("userinfo").map("school").text("name").empty()
                                     : !profile.map("schoolTab").text("buttonGoto").empty();
    // The flag is set only when there is a guide to report, so a profile without one does not use
    // up the single report.
    if (!showsGuide || std::exchange(fillSchoolExposed_, true)) return;
    context_.track("school_guide_show", {{"source", isSelf() ? "my_profile" : "other_profile"}});
}

bool UserProfile::isBanScan() const {
    return widgetExp_ && relation() == RELATION_FRIEND && !context_.native().widgetManage().isInstalled();
}

}  // namespace kovira::profile::profile
