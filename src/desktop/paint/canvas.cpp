/*
 * Turns boxes given in points into whole pixels of an image and paints them with a `QPainter`
 * whose unit is one pixel of that image. `toPixels` scales and rounds first and takes `offset_`
 * off afterwards, so a box lands on the same pixel edges in an image made by `render` as on the
 * screen. Small shapes, scaled pictures and named drawings go through `remembered` into caches
 * that are static, and so shared by every canvas. `clip_` mirrors the painter's clip, and `shows`
 * and `clipped` decide by it what needs painting at all.
 */
#include "desktop/paint/canvas.h"

#include <QLinearGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "desktop/paint/lru_cache.h"
#include "desktop/paint/qt_types.h"

namespace kovira::desktop {
namespace {

constexpr std::size_t MEGABYTE = 1UL << 20;
/// A shape with more pixels is mostly plain area, which is filled faster than it is copied.
constexpr qint64 MOST_SHAPE_PIXELS = 100'000;
/// A picture in a larger box is scaled as it is drawn, so that only its visible part costs anything.
constexpr qint64 MOST_PICTURE_PIXELS = 4'000'000;
/// Keeps the sums of pixel coordinates inside an `int`.
constexpr double FARTHEST_PIXEL = 1 << 24;

// Widened before multiplying, because two sides inside the range of `snap` can have a product too
// large for an `int`.
qint64 areaOf(const QRect& pixels) {
    return qint64{pixels.width()} * pixels.height();
}

// Halves go up on both sides of zero: 2.5 becomes 3 and -2.5 becomes -2, where `std::round` would
// give -3. Boxes that cross zero therefore round like all others. The clamp comes before the cast,
// which is undefined for a value that an `int` cannot hold.
int snap(double pixels) {
    return static_cast<int>(std::floor(std::clamp(pixels, -FARTHEST_PIXEL, FARTHEST_PIXEL) + 0.5));
}

QImage transparentImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The cost of an entry is its size in bytes, so the caches' limits are bytes too. Handing out the
// image by value copies no pixels, since `QImage` shares them, and the caller's image stays valid
// when its entry is dropped.
template <class Key, class Make>
QImage remembered(LruCache<Key, QImage>& cache, const Key& key, const Make& make) {
    if (const QImage* image = cache.find(key)) return *image;
    QImage image = make();
    cache.insert(key, image, static_cast<std::size_t>(image.sizeInBytes()));
    return image;
}

void drawShape(QPainter& painter, const QRect& pixels, const Radii& radii, int borderWidth, const QColor& color) {
    QPainterPath path = roundedPath(pixels, radii);
    // Under the path's odd-even filling, the inner outline becomes a hole, which leaves the rim.
    if (borderWidth > 0) path.addPath(roundedPath(pixels, radii, borderWidth));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, color);
    // The canvas keeps antialiasing off between calls, and this may be its own painter.
    painter.setRenderHint(QPainter::Antialiasing, false);
}

QImage scaledAndRounded(const QImage& picture, QSize size, const Radii& radii) {
    QImage scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (radii == Radii{}) return scaled;

    QImage rounded = transparentImage(size);
    {
        // The guard is made before anything is drawn and ends with this block, before `rounded` is
        // returned. The painter is a temporary, so it has let go of the image by the time the
        // guard ends.
        const CornerGuard guard(rounded, rounded.rect(), radii, rounded.rect());
        QPainter(&rounded).drawImage(0, 0, scaled);
    }
    return rounded;
}

// The box is a `QRectF` because its right edge is x + width, while that of a `QRect` is one less.
// Across 100 pixels the axis thus runs from 0 to 100, not to 99.
QLineF axisOf(Direction direction, const QRectF& box) {
    switch (direction) {
        case Direction::LeftToRight: return {box.topLeft(), box.topRight()};
        case Direction::RightToLeft: return {box.topRight(), box.topLeft()};
        case Direction::BottomToTop: return {box.bottomLeft(), box.topLeft()};
        case Direction::TopToBottom: break;
    }
    return {box.topLeft(), box.bottomLeft()};
}

}  // namespace

// With a painter that is at most scaled, the first matrix element is the whole scale from points
// to pixels, the image's device pixel ratio included.
Canvas::Canvas(QPainter& painter) : Canvas(painter, painter.deviceTransform().m11(), {}) {}

// Throws `std::bad_cast` if the painter's device is not a `QImage`. The painter's state is saved
// before anything is changed, and the clip comes after the transform because `setClipRect` reads
// its rectangle in the current one.
Canvas::Canvas(QPainter& painter, double scale, QPoint offset)
    : painter_(painter), image_(dynamic_cast<QImage&>(*painter.device())), scale_(scale), offset_(offset) {
    // Cancels the ratio that Qt applies by itself: at a ratio of 2, half a unit is one pixel.
    pixelTransform_.scale(1 / image_.devicePixelRatio(), 1 / image_.devicePixelRatio());
    painter_.save();
    painter_.setTransform(pixelTransform_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    setClip(image_.rect());
}

// Undoes the constructor's `save`, so the painter must still be active here.
Canvas::~Canvas() {
    painter_.restore();
}

QImage Canvas::render(const Rect& box, double scale, const Painting& painting) {
    // Both edges are rounded and the size is their difference, as in `toPixels`. At scale 1.5, a
    // box from 0.4 to 1.4 runs from 0.6 to 2.1, that is from pixel 1 to pixel 2, and is one pixel
    // wide.
    const QPoint origin(snap(box.x * scale), snap(box.y * scale));
    const QSize size(snap(box.right() * scale) - origin.x(), snap(box.bottom() * scale) - origin.y());
    // At least one pixel, for no painter can begin on an image without any.
    QImage image = transparentImage(size.expandedTo({1, 1}));
    {
        QPainter painter(&image);
        Canvas canvas(painter, scale, origin);
        painting(canvas);
    }
    return image;
}

// Goes the way of `toPixels` backwards: at scale 2 and offset 50, a clip from 0 to 100 shows the
// points from 25 to 75.
Rect Canvas::visibleBox() const {
    const QRect pixels = clip_.translated(offset_);
    return {pixels.x() / scale_, pixels.y() / scale_, pixels.width() / scale_, pixels.height() / scale_};
}

// A point outside the image counts as not light, and so does a pixel still transparent, whose gray
// is 0. The gray is weighted by colour: full yellow comes to 215 and is light, full green to 127
// and is not.
bool Canvas::isLightAt(Point point) const {
    constexpr int LIGHT_GRAY = 170;
    const QPoint pixel = toPixels(point);
    return image_.valid(pixel) && qGray(image_.pixel(pixel)) > LIGHT_GRAY;
}

// Square boxes are filled directly. Rounded ones come from the cache of `shape` up to the limit,
// and beyond it are filled as a plain rectangle under a rounded clip: 400 by 300 pixels is 120,000
// and goes that way.
void Canvas::fill(const Rect& box, Color color, const Corners& corners) {
    if (color.alpha <= 0 || !shows(box)) return;
    const QRect pixels = toPixels(box);
    if (corners == Corners{}) {
        painter_.fillRect(pixels, toQt(color));
    } else if (areaOf(pixels) > MOST_SHAPE_PIXELS) {
        clipped(box, corners, [&] { painter_.fillRect(pixels, toQt(color)); });
    } else {
        shape(pixels, toPixels(corners, pixels.size()), 0, color);
    }
}

void Canvas::fill(const Rect& box, const Gradient& gradient, const Corners& corners) {
    const QRect pixels = toPixels(box);
    // The axis is in pixels, like the rectangle that is filled, because the brush follows the
    // painter's transform.
    const QLineF axis = axisOf(gradient.direction, pixels);
    QLinearGradient brush(axis.p1(), axis.p2());
    brush.setStops({{0, toQt(gradient.from)}, {1, toQt(gradient.to)}});
    clipped(box, corners, [&] { painter_.fillRect(pixels, brush); });
}

void Canvas::border(const Rect& box, double width, Color color, const Corners& corners) {
    if (width <= 0 || color.alpha <= 0 || !shows(box)) return;
    const QRect pixels = toPixels(box);
    // A thin border keeps at least one pixel: 0.3 points at scale 1 would round to none.
    shape(pixels, toPixels(corners, pixels.size()), std::max(1, snap(width * scale_)), color);
}

void Canvas::shape(const QRect& pixels, const Radii& radii, int borderWidth, Color color) {
    const QColor ink = toQt(color);
    if (areaOf(pixels) > MOST_SHAPE_PIXELS) {
        drawShape(painter_, pixels, radii, borderWidth, ink);
        return;
    }

    using Key = std::tuple<int, int, Radii, int, QRgb>;
    static LruCache<Key, QImage> shapes(4 * MEGABYTE);
    // The key has no position, so equal shapes share one image wherever they lie. It needs no
    // scale either, since its lengths are already pixels.
    const Key key{pixels.width(), pixels.height(), radii, borderWidth, ink.rgba()};
    painter_.drawImage(pixels.topLeft(), remembered(shapes, key, [&] {
                           QImage image = transparentImage(pixels.size());
                           QPainter painter(&image);
                           drawShape(painter, image.rect(), radii, borderWidth, ink);
                           return image;
                       }));
}

void Canvas::picture(const Rect& box, const QImage& picture, const QRect& source, const Corners& corners) {
    if (!shows(box)) return;
    const QRect pixels = toPixels(box);
    if (areaOf(pixels) > MOST_PICTURE_PIXELS) {
        clipped(box, corners, [&] { painter_.drawImage(pixels, picture, source); });
        return;
    }

    using Key = std::tuple<qint64, std::array<int, 6>, Radii>;
    // The largest rendition kept, 4,000,000 pixels of four bytes, takes 16 million bytes and fits
    // the limit with room to spare.
    static LruCache<Key, QImage> renditions(24 * MEGABYTE);
    const Radii radii = toPixels(corners, pixels.size());
    // `cacheKey` changes when an image's pixels are altered, so an altered picture is scaled anew.
    // Whatever else affects the result has to be in the key as well.
    const Key key{picture.cacheKey(),
                  {pixels.width(), pixels.height(), source.x(), source.y(), source.width(), source.height()},
                  radii};
    // `source` is cut out first, so that smoothing mixes in no pixels from beyond it.
    const auto make = [&] { return scaledAndRounded(picture.copy(source), pixels.size(), radii); };
    painter_.drawImage(pixels.topLeft(), remembered(renditions, key, make));
}

// The layer is copied pixel for pixel, so it must have been rendered at this canvas's scale.
void Canvas::layer(const Rect& box, const QImage& layer, double opacity, double degrees, Point pivot) {
    // At scale 2 and offset (4, 0), the pivot (10, 10) lies at pixel (16, 20). Qt applies the last
    // step first: the pivot moves to the origin, the turn happens there, and the pivot moves back.
    const QPointF centre = toQt(pivot) * scale_ - offset_;
    const QTransform turn =
        QTransform::fromTranslate(centre.x(), centre.y()).rotate(degrees).translate(-centre.x(), -centre.y());
    painter_.save();
    painter_.setOpacity(opacity);
    if (degrees != 0) {
        painter_.setTransform(turn, true);
        painter_.setRenderHint(QPainter::Antialiasing);
    }
    painter_.drawImage(toPixels(box.origin()), layer);
    painter_.restore();
}

// Only the transform is put back. A changed pen or brush does no harm, as the other methods bring
// their own colours, but a changed clip or hint would stay for what is painted next.
void Canvas::draw(Point origin, const Drawing& drawing) {
    const QPoint pixel = toPixels(origin);
    painter_.setTransform(QTransform(pixelTransform_).translate(pixel.x(), pixel.y()).scale(scale_, scale_));
    drawing(painter_);
    painter_.setTransform(pixelTransform_);
}

// The image is found by name, size and scale alone, so anything else that changes the drawing,
// such as a colour, must be part of `name`. Unlike in `draw`, the painter handed out here is
// antialiased.
void Canvas::drawOnce(const std::string& name, const Rect& box, const Drawing& drawing) {
    if (!shows(box)) return;
    using Key = std::tuple<std::string, double, double, double>;
    static LruCache<Key, QImage> drawings(8 * MEGABYTE);
    const auto make = [&] {
        // Rounded up so that a part of a pixel at the far edge is not cut off: 15.75 becomes 16.
        QImage image = transparentImage({qCeil(box.width * scale_), qCeil(box.height * scale_)});
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale_, scale_);
        drawing(painter);
        return image;
    };
    painter_.drawImage(toPixels(box.origin()), remembered(drawings, Key{name, box.width, box.height, scale_}, make));
}

QPoint Canvas::toPixels(Point point) const {
    return QPoint(snap(point.x * scale_), snap(point.y * scale_)) - offset_;
}

// Edges are rounded, not widths, so neighbours meet without gap or overlap: at scale 1, boxes from
// 0 to 10.5 and from 10.5 to 21 become 11 and 10 pixels wide. An empty box gives an empty
// rectangle, which `shows` refuses.
QRect Canvas::toPixels(const Rect& box) const {
    if (box.empty()) return {};
    const QPoint start = toPixels(box.origin());
    const QPoint extent = toPixels(Point{box.right(), box.bottom()}) - start;
    // A hairline never rounds away.
    return {start, QSize(std::max(1, extent.x()), std::max(1, extent.y()))};
}

// No radius exceeds half the shorter side: in a box of 40 by 20 pixels, 16 becomes 10.
Radii Canvas::toPixels(const Corners& corners, QSize box) const {
    const double largest = std::min(box.width(), box.height()) / 2.0;
    const auto radius = [&](double points) { return snap(std::clamp(points * scale_, 0.0, largest)); };
    return {radius(corners.topLeft), radius(corners.topRight), radius(corners.bottomRight), radius(corners.bottomLeft)};
}

// `setClipRect` replaces the painter's clip, so a caller that wants to narrow it passes the
// intersection. The early return relies on nothing else changing that clip.
void Canvas::setClip(const QRect& pixels) {
    if (pixels == clip_) return;
    clip_ = pixels;
    painter_.setClipRect(pixels);
}

}  // namespace kovira::desktop
