/*
 * Builds the screens shown in place of an activity that can't be used. `newInactiveScreen` stacks
 * title, picture and description, and `LowVersionView` adds an update button under them.
 */
#include "pages/activities/props/low_version_view.h"

#include "pages/activities/props/blocks.h"
#include "pages/common/store_update.h"

namespace kovira::activities::props {
namespace {

SingleButton upgradeButton(Context& context, std::string_view text) {
    // A scene without `upgradeText` drops the button along with the room it would take.
    return SingleButton(text, ACCENT).marginBottom(BUTTON_GAP).gone(text.empty()).onTap([&context] {
        context.instance<StoreUpdate>().clickBottomBtn();
    });
}

}  // namespace

VStack newInactiveScreen(Context& context, const Map& scene) {
    // Weights 2 and 3 put the picture a little above the middle: 500 points to spare become 200
    // above and 300 below.
    return newScreen(context).add(
        newTitleView(scene.text("title")), newRoomAbovePlaceholder(2), newPlaceholder(scene.text("defaultUrl")),
        newScrollingDescription(newDescription(scene.text("describe"))).marginTop(20), View().weight(3));
}

LowVersionView::LowVersionView(Context& context, const Map& scene)
    : Styled(newInactiveScreen(context, scene).add(upgradeButton(context, scene.text("upgradeText")))) {}

}  // namespace kovira::activities::props
