#pragma once

#include "pages/activities/activityprops/cast/merge_text_helper.h"
#include "pages/activities/activityprops/transition_view.h"
#include "pages/activities/props/blocks.h"

namespace kovira::activities::activityprops {

/// What the screens of one cast share: the friend, a pair of pictures, and the lines that say how it went.
class CastPage {
public:
    /// `data` is the casting map: the reply to the post check, or the opener's page data.
    CastPage(Context& context, const Map& data) : context_(context), data_(data) {}

protected:
    /// Adds the screen to the window, with the friend and the pair on it.
    void show(const TransitionView::Content& pair);
    /// The friend's post under the prop's cover, and a result that is still to come.
    TransitionView::Content pendingPair() const;
    /// `texts` are those of the screen's stage.
    void handleNotice(const Map& texts, bool isPostChanged);
    void addBottomText(const Map& texts);
    void addButtons(View buttons);
    /// Gives way to a new home page.
    void gotoHomePage();

    Context& context_;
    Map data_;
    MergeTextHelper textHelper_{data_};
    VStack contentView_ = props::newScreen(context_);
};

}  // namespace kovira::activities::activityprops
