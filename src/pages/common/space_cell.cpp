/*
 * Writes a spacer's height into its map and reads it back under the same key.
 */
#include "pages/common/space_cell.h"

namespace kovira {
namespace {

constexpr const char* KEY_HEIGHT = "k_height";

}  // namespace

Map SpaceCell::newSpaceData(std::string_view typeKey, double height) {
    // `typeKey` must differ from `KEY_HEIGHT`, as both share one map.
    return Map{{KEY_HEIGHT, height}}.put(typeKey, CELL_TYPE_SPACE);
}

void SpaceCell::init(Cell cell) {
    cell.add(contentView_.width(MatchParent));
}

void SpaceCell::fillData(const Map& row) {
    contentView_.height(row.number(KEY_HEIGHT));
}

}  // namespace kovira
