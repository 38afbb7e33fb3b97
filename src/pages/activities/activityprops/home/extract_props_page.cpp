/*
 * Asks the model for the user's state and puts up the matching screen, one at a time, through
 * show. A user who may draw sees the prop, perhaps after an animation, and can then draw again,
 * which repeats the request, or go on to choose a friend. The source and the scene live in the
 * window's model rather than in the page, so a later home page starts from them.
 */
#include "pages/activities/activityprops/home/extract_props_page.h"

#include "pages/activities/activityprops/cast/choose_friend_page.h"
#include "pages/activities/activityprops/home/no_permission_and_friend_view.h"
#include "pages/activities/activityprops/home/state_views.h"
#include "pages/activities/props/low_version_view.h"

namespace kovira::activities::activityprops {

// Both values are set before the request, which sends `sourcePage` along.
void ExtractPropsPage::build(const Map& pageData) {
    model_.source = pageData.text("source", model_.source);
    model_.sourcePage = pageData.text("sourcePage", model_.sourcePage);
    initData(pageData.boolean("isReselcted"));
}

void ExtractPropsPage::initData(bool isReselcted) {
    // The callback runs after a failure too, and showView then builds the screen anew from the
    // state the model still holds.
    model_.request(isReselcted, [this] { showView(); });
}

void ExtractPropsPage::showView() {
    const Map& scene = model_.scene;
    switch (model_.type) {
        case HomeState::MayDraw: return showDraw();
        case HomeState::NoDrawsLeft: return show(PermissionAndNoCountView(context_, scene));
        case HomeState::NeedsHelp: return show(context_.make<NoPermissionAndFriendView>(scene).build());
        case HomeState::NoFriends: return show(NoPermissionAndNoFriendView(context_, scene));
        case HomeState::Offline: return show(ActivityOfflineView(context_, scene));
        case HomeState::AppTooOld: return show(props::LowVersionView(context_, scene));
        // The model starts in this state, so a first request that fails shows no screen. A number
        // that the enum does not name matches no case and ends the same way.
        case HomeState::Unknown: return;
    }
}

void ExtractPropsPage::showDraw() {
    // Only a 1 puts PermissionAndCountView in between, which is handed the step to the prop as its
    // callback. Otherwise the prop shows at once.
    if (model_.scene.integer("animationPlay") != 1) return propsViewShow();
    show(PermissionAndCountView(context_, model_.scene, [this] { propsViewShow(); }));
}

void ExtractPropsPage::propsViewShow() {
    show(PropsView(
        context_, model_.scene, [this] { redraw(); }, [this] { gotoSelectedFriends(); }));
    trackProp("prop_activity_drawprop_pageshow");
}

void ExtractPropsPage::redraw() {
    // Tracked before the request, while the model still holds the prop that is being given up.
    trackProp("prop_activity_drawprop_restart");
    // With the screen gone, its buttons cannot be tapped again while the request runs.
    screen_.removeFromParent();
    initData(true);
}

void ExtractPropsPage::gotoSelectedFriends() {
    trackProp("prop_activity_drawprop_restart_useit");
    screen_.removeFromParent();
    // The chooser receives the source from the model, so a transfer remains one through the choice
    // of a friend.
    const Map pageData{
        {"propId", model_.scene.text("propId")}, {"source", model_.source}, {"sourcePage", model_.sourcePage}};
    context_.make<ChooseFriendPage>(pageData).build();
}

void ExtractPropsPage::show(const View& screen) {
    // The old screen has to go first: the assignment points screen_ at the new view, and the old
    // one could no longer be reached through it.
    screen_.removeFromParent();
    screen_ = screen;
    context_.window().add(screen_);
}

void ExtractPropsPage::trackProp(std::string_view event) {
    context_.track(event, {{"inter_prop_id", model_.scene.text("propId")},
                           {"times", std::to_string(model_.scene.integer("propUseCount"))}});
}

}  // namespace kovira::activities::activityprops
