#pragma once

#include "host/shell/context.h"

// What the sign-up page and the invite step that follows it agree on.

namespace kovira::signin {

inline constexpr const char* REG_GUIDE_API = "ext/kovira/relation/regGuideV2";
/// Of a guide without a `skipThreshold`. Only a value above it is a threshold.
inline constexpr double NO_THRESHOLD = -1;

inline constexpr const char* REGISTER_SHARE_ROUTE = "RegisterShare";
/// The route's parameter that holds the guide, as JSON text.
inline constexpr const char* KEY_SHARE_DATA = "shara_data";

/// Ends the sign-up at the app's home page.
inline void openMain(Context& context) {
    context.navigator().open({"KVHomeMainPage", {{"source", "from_register"}}});
}

}  // namespace kovira::signin
