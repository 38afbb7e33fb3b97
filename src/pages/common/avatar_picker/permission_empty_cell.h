#pragma once

#include "host/list/row.h"

namespace kovira {

/// What a picker shows when there is nobody to pick. It reaches beyond its row.
class PermissionEmptyCell : public Row {
public:
    void build(Cell cell);
};

}  // namespace kovira
