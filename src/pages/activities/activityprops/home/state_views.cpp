/*
 * Builds one screen for each state that the scene can be in, as a tree of shared blocks handed to
 * the `Styled` base in the constructor. The three draw screens start from `newDrawScreen`; the
 * other two leave it out and so do not show its title and subtitle in that form. Nothing is kept
 * after construction: the texts and pictures are read from the scene once, and what happens later
 * runs through the callbacks passed in, `onPlayed`, `onRedraw` and `onChoose`.
 */
#include "pages/activities/activityprops/home/state_views.h"

#include "host/media/svga_view.h"
#include "pages/activities/activityprops/transition_view.h"
#include "pages/activities/props/blocks.h"
#include "pages/activities/props/low_version_view.h"

namespace kovira::activities::activityprops {

using namespace props;

namespace {

/// Counted from the moment that the animation has loaded.
constexpr double ANIMATION_SECONDS = 3;

/// A screen that begins with the scene's title and subtitle.
VStack newDrawScreen(Context& context, const Map& scene) {
    return newScreen(context).add(newTitleView(scene.text("title")),
                                  newBottomText(scene.text("subtitle")).marginTop(8));
}

Label newCaption(std::string_view text) {
    return Label(text).font(TITLE).align(Center).margins(24, SIDE_MARGIN, 0, SIDE_MARGIN);
}

/// An animation that cannot be loaded counts as played.
View newAnimationTile(Context& context, const std::function<void()>& onPlayed) {
    SvgaView svgaView(context);
    // The view and the callback are captured by value, because loading may end after this function
    // has returned and a reference to a local would dangle. `context` is captured by reference and
    // must outlive the animation.
    const auto onLoaded = [&context, svgaView, onPlayed](const SvgaAnimation& animation) mutable {
        svgaView.animation(animation).start();
        context.after(ANIMATION_SECONDS, [svgaView, onPlayed]() mutable {
            svgaView.stop();
            onPlayed();
        });
    };
    // `onPlayed` serves as the failure callback too, so the caller moves on in both cases. If
    // loading takes 1 second, a success calls it at 4 seconds and a failure at 1.
    SvgaParser(context).parse(hostImage("/s1/u/hfbahhidf/extract.svga"), onLoaded, onPlayed);
    return ZStack{svgaView.fillParent()}.size(180, 180).background(FILL).radius(30).clips();
}

}  // namespace

// The two flexible views of equal weight share the free height, which centres the tile and its
// caption between the subtitle and the line at the bottom.
PermissionAndCountView::PermissionAndCountView(Context& context, const Map& scene,
                                               const std::function<void()>& onPlayed)
    : Styled(newDrawScreen(context, scene)
                 .add(View().weight(1), newAnimationTile(context, onPlayed), newCaption(scene.text("svgTitle")),
                      View().weight(1), newBottomText(scene.text("useCountDescribe")).marginBottom(40))) {}

// The callbacks are taken by value and moved into the buttons' tap handlers, so the caller need
// not keep them alive.
PropsView::PropsView(Context& context, const Map& scene, std::function<void()> onRedraw, std::function<void()> onChoose)
    : Styled(newDrawScreen(context, scene)
                 .add(View().weight(1),
                      TransitionView(context, {.leftImg = scene.text("preEffectImg"),
                                               .arrowPath = "/s1/u/hfbahhidf/props_extract_arrow@3x.png",
                                               .rightImg = scene.text("effectedImg")}),
                      newCaption(scene.text("propDescribe")),
                      newScrollingDescription(newDescription(scene.text("describe")).bold(false)).marginTop(8),
                      View().weight(1),
                      HStack{SingleButton("重抽").width(100).marginRight(10).onTap(std::move(onRedraw)),
                             SingleButton(scene.text("affirmBtnName"), ACCENT).marginLeft(0).onTap(std::move(onChoose))}
                          .width(MatchParent)
                          .marginBottom(BUTTON_GAP))) {}

// The text on the draw count stands in the scrolling description here, while the animation screen
// puts the same field in its bottom line.
PermissionAndNoCountView::PermissionAndNoCountView(Context& context, const Map& scene)
    : Styled(newDrawScreen(context, scene)
                 .add(newRoomAbovePlaceholder(2), newPlaceholder(scene.text("defaultUrl")),
                      newScrollingDescription(newDescription(scene.text("useCountDescribe"))).marginTop(20),
                      View().weight(3))) {}

// Here `svgTitle` is a faint caption under the placeholder, with no animation behind it.
NoPermissionAndNoFriendView::NoPermissionAndNoFriendView(Context& context, const Map& scene)
    : Styled(newScreen(context).alignChildren(Center).add(
          newPlaceholder(scene.text("defaultUrl")).size(200, 200), newCaption(scene.text("svgTitle")).color(TEXT_FAINT),
          newScrollingDescription(newDescription(scene.text("describe")).bold(false)).marginTop(8))) {}

ActivityOfflineView::ActivityOfflineView(Context& context, const Map& scene)
    : Styled(newInactiveScreen(context, scene)) {}

}  // namespace kovira::activities::activityprops
