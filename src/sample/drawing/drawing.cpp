/*
 * Paints a picture by walking its layers recursively. A map is one layer and a list holds more of
 * them. Each layer is placed relative to its parent, gets its outline from shapeOf, and is painted
 * from the bottom up: fill, inside, stroke, then nested layers. The painter's state is saved
 * before a layer and restored after it, so siblings start alike.
 */
#include "sample/drawing/drawing.h"

#include <QPainter>
#include <QScopeGuard>

#include "sample/drawing/shapes.h"

namespace kovira::sample {
namespace {

constexpr int PIXELS_PER_POINT = 3;

/// "#rgb", "#rrggbb" or "#rrggbbaa".
QColor colourOf(const Source& source) {
    // A hash and eight digits; "#11223344" is reordered to "#44112233".
    constexpr int lengthWithAlpha = 9;
    QString name = QString::fromStdString(source.value.toText());
    // Qt expects the alpha first.
    if (name.size() == lengthWithAlpha) name = '#' + name.right(2) + name.mid(1, 6);
    const QColor colour(name);
    if (!colour.isValid()) source.fail("expected a colour");
    return colour;
}

// The coordinates are fractions of the painted shape's bounding box, because brushOf sets the
// object mode: (0, 0) is its top left corner and (1, 1) its bottom right.
QGradient gradientOf(const Source& direction) {
    const std::string name = direction.value.asText().value_or("down");
    if (name == "down") return QLinearGradient(0, 0, 0, 1);
    if (name == "right") return QLinearGradient(0, 0, 1, 0);
    if (name == "diagonal") return QLinearGradient(0, 0, 1, 1);
    if (name == "radial") return QRadialGradient(0.5, 0.5, 0.5);
    direction.fail("expected down, right, diagonal or radial");
}

QBrush brushOf(const Source& paint, const Source& direction) {
    if (paint.value.isAbsent()) return Qt::NoBrush;
    const std::vector<Source> colours = paint.oneOrMany();
    // A single colour needs no gradient, and returning here also keeps the divisor below from
    // being zero.
    if (colours.size() == 1) return colourOf(colours.front());
    QGradient gradient = gradientOf(direction);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    for (double index = 0; const Source& colour : colours) {
        // The index is a double so that the division keeps its fraction: three colours sit at 0,
        // 0.5 and 1.
        gradient.setColorAt(index++ / static_cast<double>(colours.size() - 1), colourOf(colour));
    }
    return gradient;
}

// The painter applies the last transform to the shape first. A layer is therefore scaled, then
// turned, then moved, and `at` is measured in the parent's units.
void place(QPainter& painter, const Source& layer, const Map& keys) {
    painter.translate(pairOf(layer.member("at")));
    painter.rotate(keys.number("rotate"));
    // The zoom is a percentage: 150 gives 1.5, and with `mirror` the horizontal factor becomes
    // -1.5.
    const double scale = keys.number("zoom", 100) / 100;
    painter.scale(keys.boolean("mirror") ? -scale : scale, scale);
    // Opacities multiply: 0.5 within a parent of 0.5 gives 0.25.
    painter.setOpacity(painter.opacity() * keys.number("opacity", 1));
}

// Declared ahead because paintInside and paintLayer call it, and it leads back to them.
void paint(QPainter& painter, const Source& layers);

/// Fills the shape with the layers. Unlike a clip path, a brush gives smooth edges.
void paintInside(QPainter& painter, const QPainterPath& shape, const Source& layers) {
    const QTransform toDevice = painter.transform();
    // Rounded outwards to whole pixels, so the content covers the shape's edges.
    const QRect area = toDevice.mapRect(shape.boundingRect()).toAlignedRect();
    if (area.isEmpty()) return;
    QImage content(area.size(), QImage::Format_ARGB32_Premultiplied);
    content.fill(Qt::transparent);
    // The same transform, shifted so that the area's corner falls on the image's (0, 0). The inner
    // layers keep the shape's coordinates and the device's full resolution.
    const QTransform toContent = toDevice * QTransform::fromTranslate(-area.x(), -area.y());
    {
        // The block ends this painter before the image becomes a brush. It starts at full opacity,
        // so the outer painter's opacity counts once, in the final fill.
        QPainter inner(&content);
        inner.setRenderHints(painter.renderHints());
        inner.setTransform(toContent);
        paint(inner, layers);
    }
    QBrush brush(content);
    // The outer painter transforms the brush as well. The inverse cancels that, and each content
    // pixel lands on its own device pixel.
    brush.setTransform(toContent.inverted());
    painter.fillPath(shape, brush);
}

void paintLayer(QPainter& painter, const Source& layer, const Map& keys) {
    layer.allowOnly({"at",      "rotate",   "zoom",   "mirror", "opacity", "rect",   "radius",
                     "ellipse", "path",     "glyph",  "text",   "size",    "bold",   "left",
                     "fill",    "gradient", "stroke", "width",  "dashed",  "inside", "layers"});
    place(painter, layer, keys);
    const QPainterPath shape = shapeOf(layer);
    if (keys.has("fill")) painter.fillPath(shape, brushOf(layer.member("fill"), layer.member("gradient")));
    if (keys.has("inside")) paintInside(painter, shape, layer.member("inside"));
    if (keys.has("stroke")) {
        // The width is in the layer's own units, so zoom scales the line too.
        painter.strokePath(shape, {brushOf(layer.member("stroke"), layer.member("gradient")), keys.number("width", 1),
                                   keys.boolean("dashed") ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    }
    if (keys.has("layers")) paint(painter, layer.member("layers"));
}

/// Paints a layer, or a list of them, or lists of such lists.
void paint(QPainter& painter, const Source& layers) {
    if (const auto keys = layers.value.asMap()) {
        painter.save();
        // The guard restores the painter even when a fault in the layer throws.
        const auto restore = qScopeGuard([&] { painter.restore(); });
        paintLayer(painter, layers, *keys);
        return;
    }
    if (!layers.value.asArray()) layers.fail("expected layers");
    for (const Source& layer : layers.oneOrMany()) {
        paint(painter, layer);
    }
}

}  // namespace

QImage draw(const Source& picture) {
    picture.allowOnly({"size", "layers"});
    const QPoint size = (pairOf(picture.member("size")) * PIXELS_PER_POINT).toPoint();
    QImage image(size.x(), size.y(), QImage::Format_ARGB32_Premultiplied);
    // An absent size reads as (0, 0), which makes a null image and is refused here.
    if (image.isNull()) picture.fail("expected a size");
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the centre while units are still pixels. A size of 24 gives 72 pixels
    // and a centre at 36; the scaling then makes the unit a point.
    painter.translate(QPointF(size) / 2);
    painter.scale(PIXELS_PER_POINT, PIXELS_PER_POINT);
    paint(painter, picture.member("layers"));
    // The painter has to let go of the image before it is returned.
    painter.end();
    return image;
}

}  // namespace kovira::sample
