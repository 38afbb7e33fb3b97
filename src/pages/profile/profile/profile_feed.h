#pragma once

#include "pages/common/post_grid/section_datas.h"
#include "pages/profile/post_paging.h"
#include "pages/profile/profile/profile_helper.h"

namespace kovira::profile::profile {

/// The user's posts as far as they have been loaded, and the grid's rows that they make.
class ProfileFeed {
public:
    /// `onLoaded` hears of every page that has arrived, and tells whether the posts show, so that the list may page on.
    ProfileFeed(Context& context, std::function<bool()> onLoaded) : context_(context), onLoaded_(std::move(onLoaded)) {}

    const Array& listData() const { return listData_; }
    /// The posts among their month and year rows.
    Array rows() const { return sectionDatas_.getUIList(); }
    bool hasMore() const { return paging_.hasMore(); }

    /// Asks for the first page or the next one, unless a request is in flight.
    void getFeedData(bool isRefresh);
    /// Asks for the first page now. The reply to a request in flight no longer counts.
    void forceRefresh();

    /// Tells whether the post was there.
    bool deleteItem(std::string_view id);
    void updateVisible(std::string_view id, Audience audience);
    void updateRemark(const std::string& remark);

    /// What the native post viewer needs to go on from here.
    Map viewerParams() const;

private:
    void take(const Array& posts, bool isRefresh);
    std::optional<int> indexOf(std::string_view id) const;

    Context& context_;
    std::function<bool()> onLoaded_;
    const ProfileHelper& helper_ = context_.instance<ProfileHelper>();
    BaseHttpHelper httpHelper_ = apiClient(context_);

    Array listData_;
    SectionDatas& sectionDatas_ = context_.instance<SectionDatas>();
    PostPaging paging_;
    bool isFeedNeting_ = false;
    int latestRequest_ = 0;
};

}  // namespace kovira::profile::profile
