/*
 * Turns a paragraph into pieces, one for each span on each line, with boxes and baselines in
 * points. The constructor does all the breaking, shaping and placing; painting and looking up
 * boxes afterwards only read the stored pieces.
 */
#include "desktop/paint/prepared_text.h"

#include <QPainter>
#include <algorithm>

#include "desktop/paint/fonts.h"
#include "desktop/paint/line_breaker.h"
#include "desktop/paint/qt_types.h"

namespace kovira::desktop {
namespace {

constexpr double UNDERLINE_DROP = 2;
constexpr double UNDERLINE_THICKNESS = 1;

}  // namespace

PreparedText::PreparedText(const Paragraph& paragraph, double maxWidth) {
    const Shaper shaper(paragraph);
    const std::vector<ShapedLine> lines = LineBreaker(paragraph, shaper, maxWidth).breakLines();
    magnification_ = shaper.magnification();
    // The widest line, not `maxWidth`, sets the width within which the others are aligned: beside
    // a line of 100, one of 60 has 40 to spare. There must be at least one line.
    size_.width = std::ranges::max_element(lines, {}, &ShapedLine::width)->width;

    double top = 0;
    for (const ShapedLine& line : lines) {
        const double height = lineHeight(line.fontSize);
        const Point anchor{indent(paragraph.alignment, size_.width - line.width),
                           top + height / 2 + baselineBelowMiddle(line.fontSize)};
        for (const ShapedLine::Piece& piece : line.pieces) {
            const Span& span = paragraph.spans[piece.span];
            const Rect box{anchor.x + piece.left, top, piece.width, height};
            pieces_.push_back({piece.span, box, anchor, piece.glyphs, span.color, span.underline});
        }
        // Set before the spacing is added, so none trails the last line: two lines of 20 with a
        // spacing of 4 make 44, not 48.
        size_.height = top + height;
        top += height + paragraph.lineSpacing;
    }
}

std::vector<Rect> PreparedText::spanBoxes(std::size_t span) const {
    std::vector<Rect> boxes;
    for (const Piece& piece : pieces_) {
        if (piece.span == span) boxes.push_back(piece.box);
    }
    return boxes;
}

void PreparedText::paint(QPainter& painter, Color color) const {
    const bool isMagnified = magnification_ != 1;
    for (const Piece& piece : pieces_) {
        const QColor ink = toQt(piece.color.value_or(color));
        if (piece.isUnderlined) {
            painter.fillRect(QRectF(piece.box.x, piece.anchor.y + UNDERLINE_DROP, piece.box.width, UNDERLINE_THICKNESS),
                             ink);
        }
        painter.setPen(ink);
        // The glyphs are too large by the magnification, so the painter shrinks and the anchor
        // grows to match: at 4, an anchor at 10 is drawn at 40 and lands on 10.
        if (isMagnified) painter.scale(1 / magnification_, 1 / magnification_);
        for (const QGlyphRun& run : piece.glyphs) {
            painter.drawGlyphRun(toQt(piece.anchor) * magnification_, run);
        }
        // The next piece's underline is measured in unscaled points.
        if (isMagnified) painter.scale(magnification_, magnification_);
    }
}

}  // namespace kovira::desktop
