#pragma once

#include "pages/profile/profile/cell/action_row.h"

namespace kovira::profile::profile {

void gotoEditInformation(Context& context);

/// The actions of the own profile: edit it, or open the settings.
class MeInfoChildCell : public ActionRow {
public:
    explicit MeInfoChildCell(Context& context);

    void setData(const Map& profile) override;

private:
    /// Shows the dot if the cache has grown large, and the user has never been told how to clear it.
    void updateRedDotView();
    void openSettings();

    Context& context_;
    ProfileHelper& helper_ = context_.instance<ProfileHelper>();
    View redPointView_ = View().size(6, 6).round().background({252, 96, 96}).hidden();
};

}  // namespace kovira::profile::profile
