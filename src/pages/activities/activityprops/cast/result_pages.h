#pragma once

#include "pages/activities/activityprops/cast/cast_page.h"

namespace kovira::activities::activityprops {

/// The effect is on the friend's post. The casting map has gained `mergeResultCover`, a small picture of the result.
class MergeSuccessPage : public CastPage {
public:
    using CastPage::CastPage;

    void build();

private:
    void handleBtn(const Map& texts);
    void gotoFeedDetailPage();
};

/// The render failed or timed out, or the server did not take it. The button casts again.
class MergeFailPage : public CastPage {
public:
    using CastPage::CastPage;

    void build();

private:
    void retry();
};

/// The friend has no post to cast onto, so an example shows the effect.
class MergeNoFeedPage : public CastPage {
public:
    using CastPage::CastPage;

    void build();

private:
    void handleBtn(const Map& texts);
};

}  // namespace kovira::activities::activityprops
