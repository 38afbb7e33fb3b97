/*
 * Tells the shell about the battery prompt: one entry, shown as a dialog, whose function makes the
 * page on the given context and builds it.
 */
#include "host/shell/bundle.h"

#include "pages/guides/batteryoptimization/battery_optimization_page.h"

namespace kovira::guides::batteryoptimization {
namespace {

void main(Context& context) {
    context.make<BatteryOptimizationPage>().build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "batteryoptimization",
        .id = 1003642,
        .version = "1.1.0",
        .entries = {{"indexNuv", "后台运行提示", main, Presentation::dialog()}},
    };
}

}  // namespace kovira::guides::batteryoptimization
