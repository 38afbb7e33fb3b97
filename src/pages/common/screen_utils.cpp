/*
 * Judges the screen's shape on request and passes on configuration changes meant for one bundle.
 */
#include "pages/common/screen_utils.h"

#include <string>
#include <utility>

#include "host/shell/context.h"
#include "runtime/foundation/event_envelope.h"
#include "runtime/nuv/interp.h"

namespace kovira {
namespace {

/// Of width to height. An upright phone stays well below it.
constexpr double WIDE_RATIO = 0.7;

}  // namespace

bool ScreenUtils::isAndroidWideScreen() const {
    const Size screen = context_.device().screenSize.value_or(Size());
    // A size that is missing or not positive counts as not wide, and is never divided.
    if (screen.width <= 0 || screen.height <= 0) return false;

    // 800 × 1000 gives 0.8 and is wide; 1080 × 2400 gives 0.45 and is not.
    const bool isWide = !context_.isIOS() && screen.width / screen.height > WIDE_RATIO;
    nuv::println(isWide ? "isAndroidWideScreen true" : "isAndroidWideScreen false");
    return isWide;
}

void onConfigChange(Context& context, int bundleId, std::function<void()> listener) {
    onEvent(context, ANDROID_CONFIG_CHANGE, [bundleId, listener = std::move(listener)](const Map& change) {
        // The id arrives as text, so the number is converted before comparing.
        if (change.text("bid") == std::to_string(bundleId)) listener();
    });
}

}  // namespace kovira
