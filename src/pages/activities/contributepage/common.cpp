/*
 * Holds what the contest's pages share: button styles and their slot, click parameters, the
 * publishing event and web routes.
 */
#include "pages/activities/contributepage/common.h"

namespace kovira::activities::contributepage {

Label primaryButton(std::string_view title) {
    return accentButton(title).radius(RADIUS).fillParent();
}

Label secondaryButton(std::string_view title) {
    return plainButton(title).background(OUTLINE).radius(RADIUS).fillParent();
}

ZStack buttonSlot() {
    return ZStack().size(MatchParent, BUTTON_HEIGHT).margins(0, SIDE_MARGIN, BUTTON_BOTTOM, SIDE_MARGIN);
}

Map clickReport(std::string_view type, std::string_view feedId, bool invitesFriends) {
    return {{"type", type}, {"feedId", feedId}, {"isChoose", invitesFriends ? "1" : "0"}};
}

void postContributeSuccess(Context& context) {
    postEvent(context, "SCHOOLCONTRIBUTERELEASEPUBLISHFINISH", ALL_RUNTIMES);
}

Route webRoute(std::string_view address, const Map& query, const Map& presentation) {
    // The fixed parameters open the query with `?`, so `address` must not bring a query of its
    // own.
    std::string url = std::string(address) + "?_bid=1003993&_ui=256&_ui_mode=0";
    for (const auto& [key, value] : query) {
        // Only the value is encoded, so a key must already fit a URL: `name` with the value `a&b`
        // becomes `&name=a%26b`.
        url += "&" + key + "=" + percentEncode(value.toText());
    }
    return {"KVWKWebController", Map{{"url", url}}.putAll(presentation)};
}

}  // namespace kovira::activities::contributepage
