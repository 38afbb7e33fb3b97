#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <memory>
#include <optional>
#include <vector>

#include "host/media/svga_movie.h"

namespace kovira::desktop::svga {

struct Shape {
    QPainterPath path;
    QBrush fill;
    QPen stroke{Qt::NoPen};
    QTransform transform;
    /// About how many the stroke is cut into, if it is dashed.
    int dashes = 0;
    /// About how far the edges that painting it fills run, in its own units: those of the outline if it is filled,
    /// and those of the stroke's own outline.
    double edges = 0;
    /// What painting it may cover, stroke included, in its own units.
    QRectF bounds;
};

/// How one sprite looks at one moment.
struct Frame {
    double alpha = 0;
    /// Where the sprite's bitmap goes; if empty, it keeps its own size.
    QRectF layout;
    QTransform transform;
    std::optional<QPainterPath> clip;
    /// How far the clip's edges run, in the sprite's units.
    double clipEdges = 0;
    /// Shared with the frames that keep them. May be null.
    std::shared_ptr<const std::vector<Shape>> shapes;
};

struct Sprite {
    /// Null for a sprite of shapes only.
    QImage bitmap;
    std::vector<Frame> frames;
};

struct Movie final : SvgaMovie {
    int frameCount() const override { return length; }
    int framesPerSecond() const override { return rate; }

    QSizeF size;
    int length = 0;
    int rate = 0;
    /// Bottom first.
    std::vector<Sprite> sprites;
    /// About how many bytes of memory it holds.
    std::size_t footprint = 0;
};

}  // namespace kovira::desktop::svga
