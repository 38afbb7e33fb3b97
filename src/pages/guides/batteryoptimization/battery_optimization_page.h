#pragma once

#include "pages/common/kit.h"

namespace kovira::guides::batteryoptimization {

/// Asks the user to let the app run in the background, so that the widget stays current.
class BatteryOptimizationPage {
public:
    explicit BatteryOptimizationPage(Context& context) : context_(context) {}

    void build();

private:
    View dialogView();
    void openSetting();
    void cancel();

    Context& context_;
};

}  // namespace kovira::guides::batteryoptimization
