/*
 * Loads the profile's posts page by page and keeps them both as the flat `listData_` and as
 * sections. The two must change together, as `take` and `deleteItem` see to. A page goes from
 * `getFeedData` through `paging_` into `take`; then the answer of `onLoaded_` and the paging rule
 * together decide whether the next page is asked for at once.
 */
#include "pages/profile/profile/profile_feed.h"

#include <utility>

namespace kovira::profile::profile {
namespace {

constexpr const char* FEED_URL = "/ext2/kovira/feed/hisList";
/// The page number never advances: the position travels in the cursor.
constexpr int PAGE = 0;

}  // namespace

void ProfileFeed::getFeedData(bool isRefresh) {
    // Sets the flag and tests its old value in one step, so a second call while a page is loading
    // ends here.
    if (std::exchange(isFeedNeting_, true)) return;
    const std::string cursor = isRefresh ? "" : paging_.nextPageParams();
    const Map params{
        {"remoteId", helper_.userId}, {"count", "20"}, {"page", std::to_string(PAGE)}, {"nextPageParams", cursor}};
    // The number tells a late reply from the current one: if 4 is under way and a forced refresh
    // sends 5, the reply to 4 is dropped and its end leaves the flag alone.
    const int request = ++latestRequest_;
    httpHelper_.doPost(
        ErrorToast::Off, FEED_URL, params,
        [this, request, isRefresh](const Reply& reply) {
            if (request != latestRequest_ || !reply.ok()) return;
            // Has to come before `paging_.take`, which judges the new page by the rule.
            if (isRefresh) paging_.restart();
            const bool asksAtOnce = paging_.take(reply.data());
            take(reply.data().array("list"), isRefresh);
            if (onLoaded_() && asksAtOnce) getFeedData(/*isRefresh=*/false);
        },
        [this, request] {
            if (request == latestRequest_) isFeedNeting_ = false;
        });
}

void ProfileFeed::forceRefresh() {
    // Lets the refresh past the guard in `getFeedData` even while a page is loading.
    isFeedNeting_ = false;
    getFeedData(/*isRefresh=*/true);
}

bool ProfileFeed::deleteItem(std::string_view id) {
    const auto index = indexOf(id);
    if (!index) return false;
    sectionDatas_.handleData(listData_.removeAt(*index), /*isAppend=*/false);
    return true;
}

void ProfileFeed::updateVisible(std::string_view id, Audience audience) {
    // The rows hold these very maps, so they need no rebuilding.
    if (const auto index = indexOf(id)) listData_.map(*index).map("source").put("visible", static_cast<int>(audience));
}

void ProfileFeed::updateRemark(const std::string& remark) {
    for (const Map& item : listData_.maps()) {
        Map post = item.map("source");
        // A cleared remark brings the real name back.
        post.put("remark", remark).put("userName", remark.empty() ? post.text("realName") : remark);
    }
}

Map ProfileFeed::viewerParams() const {
    return {{"list", listData_},
            {"nextPageParams", paging_.nextPageParams()},
            {"page", PAGE},
            {"remain", paging_.remain() ? 1 : 0},
            {"userId", helper_.userId}};
}

void ProfileFeed::take(const Array& posts, bool isRefresh) {
    if (isRefresh) listData_ = Array();
    listData_.addAll(posts);
    sectionDatas_.handleData(posts, /*isAppend=*/!isRefresh);
}

std::optional<int> ProfileFeed::indexOf(std::string_view id) const {
    // Positions in an `Array` start at 1, so the last one is `size()`.
    for (int index = 1; index <= listData_.size(); ++index) {
        if (listData_.map(index).map("source").text("id") == id) return index;
    }
    return std::nullopt;
}

}  // namespace kovira::profile::profile
