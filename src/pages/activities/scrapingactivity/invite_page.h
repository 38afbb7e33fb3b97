#pragma once

#include "pages/activities/scrapingactivity/common.h"
#include "pages/common/kit.h"
#include "pages/common/tick_row.h"

namespace kovira::activities::scrapingactivity {

/// Leads into the activity, and invites the user's friends on the way unless its box is unticked.
class InvitePage {
public:
    static constexpr double HEIGHT = 562;

    explicit InvitePage(Context& context) : context_(context) {}

    void build();

private:
    View newContentView();
    View newBubble() const;
    View newAvatarRow() const;
    TickRow newCheckRow() const;
    void proceed();
    void logClick() const;
    void openButtonRoute();

    Context& context_;
    BaseHttpHelper httpHelper_ = apiClient(context_);
    Map data_ = context_.window().extraInitMap();
    TickRow checkRow_ = newCheckRow();
};

}  // namespace kovira::activities::scrapingactivity
