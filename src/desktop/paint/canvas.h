#pragma once

#include <QImage>
#include <QPainter>
#include <functional>
#include <string>

#include "desktop/paint/rounded_box.h"
#include "host/view/style.h"

namespace kovira::desktop {

/// Paints boxes given in points onto the whole pixels of an image, so that edges are sharp at any scale.
///
/// Whatever is costly to draw, such as a curve or a scaled picture, is drawn once and from then on only copied.
class Canvas {
public:
    using Drawing = std::function<void(QPainter&)>;
    using Painting = std::function<void(Canvas&)>;

    /// The painter is on a 32-bit `QImage`, and at most scaled. It is left as it was found.
    explicit Canvas(QPainter& painter);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    /// What `painting` makes of a box, on a transparent image.
    static QImage render(const Rect& box, double scale, const Painting& painting);

    double scale() const { return scale_; }
    /// What is inside the clip.
    Rect visibleBox() const;
    bool shows(const Rect& box) const { return toPixels(box).intersects(clip_); }
    bool coversSamePixels(const Rect& a, const Rect& b) const { return toPixels(a) == toPixels(b); }

    /// Whether what has been painted at the point so far is light.
    bool isLightAt(Point point) const;

    void fill(const Rect& box, Color color, const Corners& corners = {});
    void fill(const Rect& box, const Gradient& gradient, const Corners& corners = {});
    /// Inside the box's edge.
    void border(const Rect& box, double width, Color color, const Corners& corners = {});
    /// Stretches `source`, a part of the picture, over the box.
    void picture(const Rect& box, const QImage& picture, const QRect& source, const Corners& corners = {});
    /// Copies what `render` made, turned about `pivot`.
    void layer(const Rect& box, const QImage& layer, double opacity = 1, double degrees = 0, Point pivot = {});

    /// Hands out the painter, set to points from `origin`. `drawing` may change its pen and brush, and nothing else.
    void draw(Point origin, const Drawing& drawing);
    /// As `draw` at the box's origin, for a drawing that is always the same under its name and size.
    void drawOnce(const std::string& name, const Rect& box, const Drawing& drawing);

    /// Runs `painting`, of which only what falls into the rounded box shows.
    template <class Function>
    void clipped(const Rect& box, const Corners& corners, const Function& painting) {
        const QRect pixels = toPixels(box);
        const QRect outer = clip_;
        if (!pixels.intersects(outer)) return;
        const CornerGuard guard(image_, pixels, toPixels(corners, pixels.size()), outer);
        setClip(pixels & outer);
        painting();
        setClip(outer);
    }

private:
    Canvas(QPainter& painter, double scale, QPoint offset);

    QPoint toPixels(Point point) const;
    QRect toPixels(const Rect& box) const;
    Radii toPixels(const Corners& corners, QSize box) const;
    void setClip(const QRect& pixels);
    /// A filled rounded box, or with a `borderWidth` in pixels, only its rim.
    void shape(const QRect& pixels, const Radii& radii, int borderWidth, Color color);

    QPainter& painter_;
    QImage& image_;
    double scale_;
    /// Where the image's top left lies, in the pixels of the screen.
    QPoint offset_;
    /// Under it, the painter's unit is one pixel of the image.
    QTransform pixelTransform_;
    QRect clip_;
};

}  // namespace kovira::desktop
