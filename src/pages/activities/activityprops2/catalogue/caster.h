#pragma once

#include "pages/activities/activityprops2/catalogue/home_data_model.h"
#include "pages/activities/props/common.h"

namespace kovira::activities::activityprops2 {

/// Casts a prop in the way that the catalogue was opened for.
class Caster {
public:
    Caster(Context& context, const HomeDataModel& model) : context_(context), model_(model) {}

    /// `localPath` is the prop's render, which only `TO_FEED` needs.
    void cast(const std::string& propId, const std::string& localPath);

private:
    void gotoChooseFriend(const std::string& propId);
    void useMagic(const std::string& propId);
    void upload(const std::string& propId, const std::string& localPath);
    void updateFeed(const std::string& propId, const Map& upload);
    void post(std::string_view path, const Map& params, std::function<void(Map data)> onSuccess);
    void setWaiting(bool waiting);

    Context& context_;
    const HomeDataModel& model_;
    /// The loading indicator is not guard enough: iOS ends it whenever the window disappears.
    bool waiting_ = false;
    BaseHttpHelper httpHelper_ = props::apiClient(context_);
};

}  // namespace kovira::activities::activityprops2
