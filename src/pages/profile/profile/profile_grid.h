#pragma once

#include "pages/profile/profile/cell/info_cell.h"
#include "pages/profile/profile/profile_feed.h"
#include "pages/profile/profile/view/profile_bar.h"

namespace kovira::profile::profile {

/// All that the profile page shows: the header card and the posts in one list, and what floats over that list.
class ProfileGrid {
public:
    ProfileGrid(Context& context, ProfileFeed& feed) : context_(context), feed_(feed) {}

    View build();
    /// Shows the profile with the feed's posts, or without a profile the failure row. With `isBanScan`, a blurred
    /// preview stands in for the posts.
    void reload(const std::optional<Map>& profile, bool isBanScan);
    /// For a change of the feed's rows alone.
    void reloadRows() { listView_.reload(); }
    /// Shows the widget button over the blurred preview, or hides it.
    void refreshSettingLabelTop(bool isProfileCurrent);
    /// Only while the list rests at its top.
    void showSchoolTip(std::string_view text);
    /// Whether a blurred preview stands in for the posts.
    bool showsPreview() const { return !preview_.empty(); }

private:
    void initListView();
    void initAdapter();
    void handleListData(bool isBanScan);

    // The list's rows: the header card is the first, and the feed's rows or the preview follow.
    Array modelRows() const { return showsPreview() ? preview_ : feed_.rows(); }
    Map modelRow(int row) const { return modelRows().map(row - 1); }
    int rowCount() const;
    std::string kindOf(int row) const;
    int columnsOf(int row) const;

    void onScroll(double offset);
    double barAlpha(double offset) const;
    void updateYearAndMonth();
    void gotoFeedList(const Map& post);

    Context& context_;
    ProfileFeed& feed_;
    const ProfileHelper& helper_ = context_.instance<ProfileHelper>();

    std::optional<Map> profile_;
    /// The items of the blurred tiles; empty while the real posts show.
    Array preview_;

    List listView_;
    Label settingLabel_{"设置小组件接收"};
    ProfileBar bar_{context_};
    Label yearAndMonthLabel_;
    /// The card that the list filled last, which may have scrolled out of view since.
    InfoCell* infoCell_ = nullptr;
};

}  // namespace kovira::profile::profile
