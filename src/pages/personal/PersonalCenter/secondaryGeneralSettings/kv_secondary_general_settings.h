#pragma once

#include "pages/common/kit.h"

namespace kovira::personal::personalcenter::switches {

/// The switches of the one group that the opener hands over. Each change is saved at once.
class KVSecondaryGeneralSettings {
public:
    explicit KVSecondaryGeneralSettings(Context& context) : context_(context) {}

    void build();

private:
    void updateSwitchState(int row, bool isOn);
    void postEvent(const std::string& itemKey, int itemValue);

    Context& context_;
    /// The group.
    Map param_ = context_.window().extraInitMap();
    /// The group's own items, so that a change to one is a change to the group.
    Array listData_ = param_.array("children");
    List listView_;
};

}  // namespace kovira::personal::personalcenter::switches
