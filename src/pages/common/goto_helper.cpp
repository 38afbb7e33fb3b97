/*
 * Sends the user to a profile or to the friend request composer through the navigator.
 */
#include "pages/common/goto_helper.h"

#include "host/native/kv_base_utility.h"
#include "host/value/json.h"

namespace kovira {

void gotoPersonalProfile(Context& context, std::string_view routeText, std::string_view localSource) {
    Route route = Route::parse(routeText);
    // A `source` that is present but empty counts as missing and is replaced too.
    if (route.param.text("source").empty()) route.param.put("source", localSource);
    context.navigator().open(route);
}

bool shouldGotoApplyPage(Context& context) {
    // Without a stored value the 0 applies, and the composer is not used.
    return context.utility().getUserInt("invite_reason_on", 0) == 1;
}

void gotoApplyPage(Context& context, const Map& request) {
    context.navigator().open({"send_friend_request", {{"extraInitMapStr", toJson(request)}}});
}

}  // namespace kovira
