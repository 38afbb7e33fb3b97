#include "host/list/scrolling_block.h"

namespace kovira {
namespace {

/// The block's one row, which holds the whole content.
class Content : public Row {
public:
    void init(Cell cell, const View& content) { cell.add(content); }
};

}  // namespace

List scrollingBlock(const View& content) {
    return List()
        .rowCount([] { return 1; })
        .cell<Content>(
            "content", [](Content&, Index) {}, content)
        .width(MatchParent)
        .clips();
}

}  // namespace kovira
