#pragma once

#include <QGlyphRun>
#include <QList>
#include <optional>
#include <vector>

#include "host/view/text_engine.h"

class QPainter;

namespace kovira::desktop {

/// A paragraph as placed glyphs.
class PreparedText final : public TextLayout {
public:
    PreparedText(const Paragraph& paragraph, double maxWidth);

    Size size() const override { return size_; }
    std::vector<Rect> spanBoxes(std::size_t span) const override;

    /// Paints at the painter's origin, in `color` where a span has none of its own.
    void paint(QPainter& painter, Color color) const;

private:
    /// What one span has of one line.
    struct Piece {
        std::size_t span;
        Rect box;
        /// The start of the line's baseline.
        Point anchor;
        QList<QGlyphRun> glyphs;
        std::optional<Color> color;
        bool isUnderlined;
    };

    std::vector<Piece> pieces_;
    Size size_;
    double magnification_;
};

}  // namespace kovira::desktop
