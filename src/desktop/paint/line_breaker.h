#pragma once

#include <cstddef>
#include <vector>

#include "desktop/paint/shaper.h"

namespace kovira::desktop {

/// Breaks a paragraph into the lines that it may have, and shortens the last if text is left over.
class LineBreaker {
public:
    LineBreaker(const Paragraph& paragraph, const Shaper& shaper, double maxWidth);

    /// At least one.
    std::vector<ShapedLine> breakLines() &&;

private:
    /// `text` has no line break in it. `isFollowed` says whether there is more after it.
    void add(const StyledText& text, bool isFollowed);
    StyledText shorten(const StyledText& text, Ellipsis ellipsis) const;
    std::size_t linesLeft() const;

    const Paragraph& paragraph_;
    const Shaper& shaper_;
    double width_;
    std::vector<ShapedLine> lines_;
};

}  // namespace kovira::desktop
