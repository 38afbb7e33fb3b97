#pragma once

#include <string_view>

#include "host/shell/context.h"

namespace kovira::personal::personalcenter {

inline constexpr const char* BUNDLE_FOLDER = "PersonalCenter";
inline constexpr int BUNDLE_ID = 1003512;

// These two have no named route.
inline constexpr const char* GROUPS_ENTRY = "generalSettingsIndexNuv";
inline constexpr const char* SWITCHES_ENTRY = "secondaryGeneralSettingsIndexNuv";

/// Opens an entry of this bundle as a sheet, by its URL on the page host that is selected now. `param` holds the rest
/// of the route's parameters.
void presentEntry(Context& context, std::string_view module, Map param);

}  // namespace kovira::personal::personalcenter
