/*
 * Draws one prize tile from layers that are built once and then shown or hidden for each row. A
 * cell may be filled again for another row, so `fillData` sets every layer both ways and leaves
 * nothing over from the row before.
 */
#include "pages/activities/scrapingactivity/make/image_text_cell.h"

#include "pages/activities/scrapingactivity/common.h"
#include "pages/activities/scrapingactivity/make/prize_row.h"

namespace kovira::activities::scrapingactivity {
namespace {

constexpr double CELL_HEIGHT = 65;
constexpr double TILE_RADIUS = 15;
constexpr double LINE_GAP = 7;
/// Lets the last line scroll clear of the friends toggle.
constexpr double LAST_LINE_GAP = 37;

}  // namespace

void ImageTextCell::build(Cell cell) {
    // At the default width of 800 this gives (800 - 20) / 3 - 1 = 259 for the cell, and 244 for
    // the tile inside it.
    const double cellWidth = (context_.device().screenWidth(MAKER_DEFAULT_WIDTH) - 20) / COLUMNS - 1;
    const auto shaped = [&](View view) { return view.size(cellWidth - 15, CELL_HEIGHT).radius(TILE_RADIUS); };
    const auto tile = [&](const View& view) { return shaped(view).background(WHITE).border(0.5, HAIRLINE); };

    cell.add(cellRoot_.width(cellWidth).add(
        tile(imageRoot_.add(ivCenter_)),
        tile(imageTextRoot_.alignChildren(Center).padding(3, 3, 3, 3).add(ivLeft_, label_)),
        shaped(select_).border(3, RED)));
}

void ImageTextCell::fillData(const Map& row, bool isLastLine) {
    const std::string image = row.text("imageSmall");
    const std::string content = row.text("content");

    // The plain picture tile is for rows with an image and no text. Any text switches to the text
    // tile, and a row with neither shows no tile.
    imageRoot_.gone(image.empty() || !content.empty());
    // The picture goes to one of the two image views and the other gets an empty address, so the
    // unused one does not keep an earlier row's picture.
    ivCenter_.url(content.empty() ? image : "");
    imageTextRoot_.gone(content.empty());
    ivLeft_.url(content.empty() ? "" : image).gone(image.empty());
    label_.text(content).color(Color::fromHex(row.text("color")).value_or(INK));
    select_.gone(!isChecked(row));
    cellRoot_.padding(0, 0, isLastLine ? LAST_LINE_GAP : LINE_GAP, 0);
}

}  // namespace kovira::activities::scrapingactivity
