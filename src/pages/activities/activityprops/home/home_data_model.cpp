/*
 * Fetches the home state and stores it before calling back, so the callback reads the new type and
 * scene.
 */
#include "pages/activities/activityprops/home/home_data_model.h"

namespace kovira::activities::activityprops {

void HomeDataModel::request(bool isReselcted, std::function<void()> callback) {
    props::postOrToast(context_, "prop/activity/home", {{"sourcePage", sourcePage}, {"type", isReselcted ? "1" : "0"}},
                       [this, callback = std::move(callback)](const HttpResult& result) {
                           if (result.success) handleData(result.data());
                           callback();
                       });
}

void HomeDataModel::handleData(const Map& data) {
    // State and scene are replaced together, so they come from the same reply. A number that the
    // enum does not name is stored as it is.
    type = HomeState{data.integer("type")};
    scene = data.map("scene");
}

}  // namespace kovira::activities::activityprops
