#pragma once

#include <string_view>

#include "host/list/row.h"
#include "host/value/value.h"

namespace kovira {

inline constexpr const char* CELL_TYPE_SPACE = "cell_type_space";

/// An empty row of the height that its map gives.
class SpaceCell : public Row {
public:
    /// The map of a spacer, for a list that keeps its rows' types under `typeKey`.
    static Map newSpaceData(std::string_view typeKey, double height);

    void init(Cell cell);
    void fillData(const Map& row);

private:
    View contentView_;
};

}  // namespace kovira
