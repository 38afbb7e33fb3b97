/*
 * Fetches the catalogue's data and keeps the reply, from which the getters read. The reply is
 * stored before the callback runs, so a caller can build its views from the getters inside the
 * callback.
 */
#include "pages/activities/activityprops2/catalogue/activity_home_api.h"

#include "pages/activities/props/common.h"
#include "pages/common/join_ids.h"

namespace kovira::activities::activityprops2 {

void ActivityHomeApi::request(const HomeDataModel& model, std::function<void()> callback) {
    const Map params{{"source", model.pageSource}, {"type", model.pageType}, {"remoteId", model.remoteId()}};
    props::postOrToast(context_, "prop/activity/v2/home", params,
                       [this, callback = std::move(callback)](const HttpResult& result) {
                           if (result.success) data_ = result.data();
                           callback();
                       });
}

// Props A (locked), B (open), C (locked) and D (open) give A, B and D. A record without an id is
// skipped and does not count as the first.
std::string ActivityHomeApi::allPropsIds() const {
    std::vector<std::string> ids;
    for (const Map& record : sceneList().maps()) {
        const std::string id = record.map("propInfo").text("id");
        // The first prop is named even when it is locked.
        if (!id.empty() && (ids.empty() || record.integer("locked") == 0)) ids.push_back(id);
    }
    return joinIds(ids);
}

}  // namespace kovira::activities::activityprops2
