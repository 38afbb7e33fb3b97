/*
 * Lays out two square tiles with an arrow between them, all centred on one line. The tiles share
 * one size, worked out from the window's width, and each can carry a chip that hides itself when
 * it has nothing to show.
 */
#include "pages/activities/activityprops/transition_view.h"

#include <algorithm>

namespace kovira::activities::activityprops {
namespace {

constexpr double TILE_SIDE = 140;
constexpr double ARROW_WIDTH = 17;
constexpr double ARROW_GAP = 15;

/// The chip in a tile's corner.
class ImageTextView : public Styled<ImageTextView> {
public:
    ImageTextView(std::string_view img, std::string_view text)
        : Styled(HStack{Image(img).size(20, 20).gone(img.empty()), Label(text).font(12).bold()}
                     .alignChildren(CenterVertical)
                     .spacing(2)) {
        background(BLACK.withAlpha(0.4)).radius(7).padding(3, 4, 3, 4).margins(6, 6, 0, 6);
        // Without this an empty chip would still show its padded dark background.
        gone(img.empty() && text.empty());
    }
};

/// A tile shrinks only where the pair would otherwise run off the screen.
ZStack newTile(Context& context, std::string_view img) {
    // The width left after the arrow, its gaps and the side margins is halved. With a side margin
    // of 20, a window of 320 gives (320 - 17) / 2 - 15 - 20 = 116.5, while one of 375 gives 144
    // and is held to 140.
    const double side =
        std::min(TILE_SIDE, (context.window().size().width - ARROW_WIDTH) / 2 - ARROW_GAP - SIDE_MARGIN);
    return ZStack{Image(img).fillParent()}.size(side, side).background(FILL).radius(15).clips();
}

}  // namespace

// The overlay is added after the left picture and before the chip, so it covers the picture but
// not the chip.
TransitionView::TransitionView(Context& context, const Content& content)
    : Styled(HStack{
          newTile(context, content.leftImg)
              .add(Image(content.leftOverlay).fillParent(), ImageTextView(content.leftPropIcon, content.leftPropText)),
          Image(hostImage(content.arrowPath)).size(ARROW_WIDTH, 15).marginSides(ARROW_GAP),
          newTile(context, content.rightImg).add(ImageTextView("", content.rightPropText).padding(4.5, 7, 4.5, 7))}
                 .alignChildren(CenterVertical)) {}

}  // namespace kovira::activities::activityprops
