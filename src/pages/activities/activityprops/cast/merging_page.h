#pragma once

#include "pages/activities/activityprops/cast/cast_page.h"

namespace kovira::activities::activityprops {

/// One attempt at a cast: has the prop rendered onto the friend's post, stores the result, and moves on to the screen
/// for the outcome.
class MergingPage : public CastPage {
public:
    using CastPage::CastPage;

    void build();

private:
    void showMergingView();
    void showLoadingOnFirstAppearance();
    void startMergeProcess();
    void onMerged(bool success, const Map& result);
    void updateFeed(const Map& result);
    void gotoSuccessPage(std::string_view mergeResultCover);
    void gotoFailPage();
    void leave();
    std::int64_t postType() const;

    /// Lets only the first of the renderer's answer and the time-out act.
    bool waitingMerge_ = false;
    bool hasShowLoading_ = false;
};

}  // namespace kovira::activities::activityprops
