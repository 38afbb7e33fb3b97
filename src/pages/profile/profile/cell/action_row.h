#pragma once

#include "pages/profile/profile/profile_helper.h"

namespace kovira::profile::profile {

/// The foot of the header card: a wide button and a square one, over a divider.
class ActionRow {
public:
    ActionRow(const ActionRow&) = delete;
    ActionRow& operator=(const ActionRow&) = delete;
    virtual ~ActionRow() = default;

    View build();
    virtual void setData(const Map& profile) = 0;

protected:
    ActionRow() = default;

    HStack btnEditView_ = HStack().alignChildren(Center).background(FILL);
    ZStack btnSettingView_ = ZStack().background(FILL);
};

}  // namespace kovira::profile::profile
