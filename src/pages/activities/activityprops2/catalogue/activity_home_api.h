#pragma once

#include "pages/activities/activityprops2/catalogue/home_data_model.h"

namespace kovira::activities::activityprops2 {

/// The home request, and the window's last successful reply to it. Used through `Context::instance`.
class ActivityHomeApi {
public:
    explicit ActivityHomeApi(Context& context) : context_(context) {}

    /// Calls back once the call has ended, answered or not. A failure keeps the last reply, from which the page is
    /// built again.
    void request(const HomeDataModel& model, std::function<void()> callback);

    std::string sceneType() const { return data_.text("sceneType", SCENE_CATALOGUE); }
    /// The texts and the picture of the app-too-old screen.
    Map sceneMap() const { return data_.map("sceneMap"); }
    /// The props' records.
    Array sceneList() const { return data_.array("scene"); }
    std::string title() const { return data_.text("title"); }
    std::string titleIcon() const { return data_.text("titleIcon"); }
    /// The ids for the exposure report, with commas between: the first prop's, and those of the other open ones.
    std::string allPropsIds() const;

    static constexpr const char* SCENE_CATALOGUE = "0";
    static constexpr const char* SCENE_LOW_VERSION = "1";

private:
    Context& context_;
    Map data_;
};

}  // namespace kovira::activities::activityprops2
