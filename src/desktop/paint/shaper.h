#pragma once

#include <QGlyphRun>
#include <QList>
#include <cstddef>
#include <vector>

#include "desktop/paint/styled_text.h"

class QTextLayout;
class QTextLine;

namespace kovira::desktop {

/// One line of glyphs. Lengths are in points, from the line's start.
struct ShapedLine {
    /// What one span has of the line.
    struct Piece {
        std::size_t span = 0;
        double left = 0;
        double width = 0;
        /// Magnified, and placed relative to the start of the line's baseline.
        QList<QGlyphRun> glyphs;
    };

    std::vector<Piece> pieces;
    double width = 0;
    /// The largest in the line.
    double fontSize = 0;
};

/// Turns parts of one paragraph into glyphs.
class Shaper {
public:
    explicit Shaper(const Paragraph& paragraph);

    /// Qt has fonts in whole pixels only, so a paragraph with a fractional size is set this many times too large.
    double magnification() const { return magnification_; }

    // These take texts without line breaks.
    ShapedLine shape(const StyledText& text) const;
    double widthOf(const StyledText& text) const;
    /// Where each of the first `mostLines` lines ends. A word that is wider than a line is broken.
    std::vector<qsizetype> wrap(const StyledText& text, double width, std::size_t mostLines) const;

private:
    Font fontOf(std::size_t span) const;
    void prepare(QTextLayout& layout, const StyledText& text) const;
    QTextLine setOnOneLine(QTextLayout& layout, const StyledText& text) const;

    const Paragraph& paragraph_;
    double magnification_ = 1;
};

}  // namespace kovira::desktop
