#include "pages/activities/contributepage/contribute/grid_cells.h"

namespace kovira::activities::contributepage {
namespace {

constexpr double DEFAULT_SCREEN_WIDTH = 800;
constexpr double GAP = 10;

/// The layers over each other in a rounded square, with the grid's gap to its right and below it.
View newTile(const Context& context, std::initializer_list<View> layers) {
    // A point to spare, so that rounding never pushes a line's last cell into the next.
    const double width = (context.device().screenWidth(DEFAULT_SCREEN_WIDTH) - GRID_INSET) / GRID_COLUMNS - 1;
    const double side = width - GAP;
    ZStack tile;
    for (View layer : layers) {
        tile.add(layer.size(side, side).radius(RADIUS));
    }
    return tile.size(width, side).marginBottom(GAP);
}

}  // namespace

std::string banReason(const Map& post) {
    return post.text("activityBanToast");
}

void ShotCell::build(Cell cell) {
    cell.add(newTile(context_, {Image(hostImage("/s1/u/bcajcjihj/contribute_shot.png"))}));
}

void PicCell::build(Cell cell) {
    cell.add(newTile(context_, {pic_, overlay_, select_}));
}

void PicCell::fillData(const Map& item) {
    const Map post = item.map("source");
    const std::string reason = banReason(post);
    pic_.url(post.text("imgSmall"));
    select_.gone(!post.boolean("select"));
    overlay_.gone(reason.empty()).onTap([this, reason] { context_.toast().show(reason); });
}

}  // namespace kovira::activities::contributepage
