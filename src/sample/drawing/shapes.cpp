/*
 * Turns a layer's keys into an outline around the layer's own origin. A path, a glyph or a text,
 * looked for in that order, is the whole outline, while an ellipse and a rectangle may be joined.
 * Glyphs and text share one route: they are measured and outlined at a large font size, then
 * scaled down together with their position. Sizes and points given as one number or two are read
 * by pairOf.
 */
#include "sample/drawing/shapes.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTransform>
#include <sstream>

namespace kovira::sample {
namespace {

/// Fonts come in whole pixels, so outlines are taken at this size and scaled.
constexpr int EM = 240;
constexpr double DEFAULT_FONT_SIZE = 14;

// Centred on the origin: a size of 20 spans -10 to 10 both ways.
QRectF boxOf(const Source& size) {
    const QPointF corner = pairOf(size) / 2;
    return {-corner, corner};
}

QFont fontOf(const char* family, bool isBold) {
    QFont font(family);
    font.setPixelSize(EM);
    font.setBold(isBold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The baseline is given at the EM size, as it is scaled along with the outline. A size of 12
// scales by 12 / 240 = 0.05.
QPainterPath lettering(const QString& text, const QFont& font, QPointF baseline, const Map& layer) {
    QPainterPath path;
    // With the default odd-even rule, overlapping strokes of a letter would leave holes.
    path.setFillRule(Qt::WindingFill);
    path.addText(baseline, font, text);
    const double scale = layer.number("size", DEFAULT_FONT_SIZE) / EM;
    return QTransform::fromScale(scale, scale).map(path);
}

QPainterPath glyph(const Source& name, const Map& layer) {
    const QFont font = fontOf("Material Icons", false);
    const QString ligature = QString::fromStdString(name.value.toText());
    // The letters of a name that the font knows join into one square.
    if (qRound(QFontMetricsF(font).horizontalAdvance(ligature)) != EM) {
        name.fail("the Material Icons font has no \"" + name.value.toText() + '"');
    }
    // With y growing downwards, a baseline half an EM left of and below the origin centres the
    // square on it.
    return lettering(ligature, font, {-EM / 2.0, EM / 2.0}, layer);
}

QPainterPath text(const Map& layer) {
    // At the EM size this is 88.8 below the origin, and about 5.2 at font size 14.
    constexpr double middleToBaseline = 0.37 * EM;
    const QFont font = fontOf("Noto Sans CJK SC", layer.boolean("bold"));
    const QString words = QString::fromStdString(layer.get("text").toText());
    // Centred words start half their width to the left; 480 wide, they start at -240.
    const double left = layer.boolean("left") ? 0 : -QFontMetricsF(font).horizontalAdvance(words) / 2;
    return lettering(words, font, {left, middleToBaseline}, layer);
}

QPainterPath path(const Source& source) {
    std::istringstream stream(source.value.toText());
    // Each call takes the next two numbers from the stream, so the order of calls matters.
    const auto point = [&] {
        QPointF point;
        if (!(stream >> point.rx() >> point.ry())) source.fail("expected two numbers");
        return point;
    };
    QPainterPath path;
    // Reading skips white space, so "M0 0" and "M 0 0" are the same.
    for (char command = 0; stream >> command;) {
        if (command == 'M') {
            path.moveTo(point());
        } else if (command == 'L') {
            path.lineTo(point());
        } else if (command == 'Q') {
            // Read in a statement of its own, because C++ leaves the order of arguments open and
            // the two points could swap.
            const QPointF control = point();
            path.quadTo(control, point());
        } else if (command == 'Z') {
            path.closeSubpath();
        } else {
            source.fail("expected M, L, Q or Z");
        }
    }
    return path;
}

}  // namespace

QPointF pairOf(const Source& source) {
    if (source.value.isAbsent()) return {};
    // A single number serves for both: 8 gives (8, 8).
    if (const auto both = source.value.asNumber()) return {*both, *both};
    const Array pair = source.value.asArray().value_or(Array());
    const auto x = pair.get(1).asNumber();
    const auto y = pair.get(2).asNumber();
    // A value that is neither a number nor an array has become an empty array, and is refused here
    // like a list of three.
    if (!x || !y || pair.size() != 2) source.fail("expected one number or two");
    return {*x, *y};
}

QPainterPath shapeOf(const Source& layer) {
    const Map keys = layer.value.asMap().value_or(Map());
    if (keys.has("path")) return path(layer.member("path"));
    if (keys.has("glyph")) return glyph(layer.member("glyph"), keys);
    if (keys.has("text")) return text(keys);
    QPainterPath shape;
    // Both shapes go into one path with the odd-even rule, so an ellipse inside a rectangle cuts a
    // hole in it.
    if (keys.has("ellipse")) shape.addEllipse(boxOf(layer.member("ellipse")));
    if (keys.has("rect"))
        shape.addRoundedRect(boxOf(layer.member("rect")), keys.number("radius"), keys.number("radius"));
    // The path is empty for a layer that has no shape and only groups others.
    return shape;
}

}  // namespace kovira::sample
