/*
 * Requests the home data and, once the call has ended, adds the screen that the scene type asks
 * for to the window. The views are kept so that `destroy` can take them out again; the cast button
 * is kept apart because it is not inside the screen.
 */
#include "pages/activities/activityprops2/catalogue/home_page.h"

#include "pages/activities/activityprops2/catalogue/activity_home_api.h"
#include "pages/activities/activityprops2/catalogue/props_view.h"
#include "pages/activities/props/low_version_view.h"

namespace kovira::activities::activityprops2 {

void HomePage::build(const Map& data) {
    const HomeDataModel model(data);
    context_.track("prop_activity_v2_home", {{"sourcePage", model.pageSource}});
    context_.instance<ActivityHomeApi>().request(model, [this, model] { initView(model); });
}

void HomePage::destroy() {
    screen_.removeFromParent();
    magicButton_.removeFromParent();
}

// Runs after a failed request too. With no earlier reply the type falls back to the catalogue,
// with no props in it; an unknown type adds nothing.
void HomePage::initView(const HomeDataModel& model) {
    const ActivityHomeApi& api = context_.instance<ActivityHomeApi>();
    if (api.sceneType() == ActivityHomeApi::SCENE_CATALOGUE) {
        PropsView& catalogue = context_.make<PropsView>(model);
        // `build` comes first, as it sets up the button fetched next.
        screen_ = catalogue.build();
        magicButton_ = catalogue.magicButton();
        context_.window().add(screen_);
        context_.window().add(magicButton_);
    } else if (api.sceneType() == ActivityHomeApi::SCENE_LOW_VERSION) {
        screen_ = props::LowVersionView(context_, api.sceneMap());
        context_.window().add(screen_);
    }
}

}  // namespace kovira::activities::activityprops2
