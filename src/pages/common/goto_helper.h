#pragma once

#include <string_view>

#include "host/shell/context.h"

namespace kovira {

/// Opens an avatar route of the server's. A route that names no `source` gets the page's own.
void gotoPersonalProfile(Context& context, std::string_view routeText, std::string_view localSource);

/// Whether a friend request goes through the composer, which asks for a message, instead of being sent at once.
bool shouldGotoApplyPage(Context& context);

/// Opens the composer for the friend request with these parameters.
void gotoApplyPage(Context& context, const Map& request);

}  // namespace kovira
