#include "desktop/media/svga/decoder.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <string>

#include <zlib.h>

#include "desktop/media/svga/extent.h"
#include "desktop/media/svga/message.h"
#include "desktop/media/svga/painter.h"
#include "desktop/media/svga/path_text.h"
#include "desktop/paint/picture_decoder.h"

namespace kovira::desktop::svga {
namespace {

// What a small file may grow into.
constexpr std::size_t MAX_INFLATED_BYTES = 16 << 20;
/// Bitmaps, sprites, frames and shapes together.
constexpr std::size_t MAX_ELEMENTS = 200'000;
/// Those of the bitmaps, which a small file can hold at any size: 64 MiB decoded, as much as the loader keeps of all
/// the movies, and a dozen screens of a phone.
constexpr qint64 MAX_PIXELS = 16 << 20;
/// Reading a bitmap costs some microseconds however small it is, and a file can hold very many.
constexpr int MAX_BITMAPS = 4096;
/// Those of all outlines and clips together. A path may hold as many as a frame may paint.
constexpr std::size_t MAX_PATH_ELEMENTS = 200'000;
/// The words of all path texts: their commands, numbers and flags. A path reads about three or fewer for each element
/// that it makes, and the words that make none, such as a move after a move, take their time to read all the same.
constexpr std::size_t MAX_PATH_WORDS = 1'000'000;
/// How far, in movie sizes, what is painted may reach beyond the movie's edges, as a sprite flies in.
constexpr double MAX_REACH = 4;
/// The widest stroke, as a part of the movie's longer side; a miter reaches out no further either.
constexpr double MAX_STROKE_WIDTH = 0.5;

constexpr int DEFAULT_RATE = 20;
constexpr int MAX_RATE = 120;

// Field numbers. The fields of plain runs of numbers, such as a colour's, count from 1 in their natural order.
enum MovieField : Message::Field { MovieParams = 2, MovieImages, MovieSprites };
enum ParamsField : Message::Field { ParamsWidth = 1, ParamsHeight, ParamsRate, ParamsLength };
enum ImageField : Message::Field { ImageKey = 1, ImageBytes };
enum SpriteField : Message::Field { SpriteImageKey = 1, SpriteFrames };
enum FrameField : Message::Field { FrameAlpha = 1, FrameLayout, FrameTransform, FrameClip, FrameShapes };
enum ShapeField : Message::Field { ShapeKind = 1, ShapePath, ShapeRect, ShapeEllipse, ShapeStyle = 10, ShapeTransform };
enum PathField : Message::Field { PathText = 1 };
enum StyleField : Message::Field {
    StyleFill = 1,
    StyleStroke,
    StyleWidth,
    StyleCap,
    StyleJoin,
    StyleMiterLimit,
    StyleDash,
    StyleGap,
    StyleDashOffset,
};

enum Kind : int { PathKind, RectKind, EllipseKind, KeepKind };

std::string inflated(std::string_view file) {
    // The stream does not tell its size, so the room grows as it fills: inflating it again into more room would cost
    // more than the inflating itself. A byte more than may be kept shows that there is too much.
    constexpr std::size_t MIN_ROOM = 64 << 10;
    z_stream stream{};
    if (file.size() > UINT_MAX || inflateInit(&stream) != Z_OK) throw Malformed("the stream cannot be read");
    // It only reads there.
    stream.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(file.data()));
    stream.avail_in = static_cast<uInt>(file.size());
    std::string bytes;
    int status = Z_OK;
    while (status == Z_OK && stream.total_out <= MAX_INFLATED_BYTES) {
        if (stream.total_out == bytes.size())
            bytes.resize(std::min({std::max({2 * bytes.size(), 4 * file.size(), MIN_ROOM}), MAX_INFLATED_BYTES + 1}));
        stream.next_out = reinterpret_cast<Bytef*>(bytes.data() + stream.total_out);
        stream.avail_out = static_cast<uInt>(bytes.size() - stream.total_out);
        status = inflate(&stream, Z_NO_FLUSH);
    }
    const std::size_t size = stream.total_out;
    inflateEnd(&stream);
    if (status != Z_STREAM_END || size > MAX_INFLATED_BYTES) throw Malformed("the stream is damaged or too large");
    return std::move(bytes.erase(size));
}

template <std::size_t Count>
std::array<double, Count> numbers(const Message& message) {
    std::array<double, Count> values{};
    for (Message::Field field = 1; field <= Count; ++field) {
        values[field - 1] = message.real(field);
    }
    return values;
}

/// The choice that a number stands for; the first for an unknown one.
template <class Choice>
Choice choose(int number, std::initializer_list<Choice> choices) {
    return choices.begin()[number > 0 && number < std::ssize(choices) ? number : 0];
}

QColor readColor(const Message& message) {
    const auto part = [](double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); };
    const auto [red, green, blue, alpha] = numbers<4>(message);
    return QColor::fromRgbF(part(red), part(green), part(blue), part(alpha));
}

QTransform readTransform(const Message& owner, Message::Field field) {
    if (!owner.has(field)) return {};
    const auto [a, b, c, d, x, y] = numbers<6>(owner.message(field));
    return {a, b, c, d, x, y};
}

/// About how many dashes the pen cuts a path of that length into. Qt measures dashes and gaps in stroke widths.
int dashesOf(double length, const QPen& pen) {
    if (pen.style() != Qt::CustomDashLine) return 0;
    const QList<qreal> pattern = pen.dashPattern();
    const double period = (pattern.value(0) + pattern.value(1)) * pen.widthF();
    return static_cast<int>(std::min<double>(std::ceil(length / period), INT_MAX / 2));
}

/// Reads the parts of a movie that can grow, and keeps them within the limits.
class MovieReader {
public:
    Movie read(const Message& message) {
        const Message params = message.message(MovieParams);
        Movie movie;
        movie.size = {params.real(ParamsWidth), params.real(ParamsHeight)};
        movie.length = params.integer(ParamsLength);
        const int rate = params.integer(ParamsRate);
        movie.rate = rate > 0 ? std::min(rate, MAX_RATE) : DEFAULT_RATE;
        if (movie.size.isEmpty() || movie.length <= 0) throw Malformed("the movie is empty");
        reach_ = QRectF({}, movie.size)
                     .adjusted(-MAX_REACH * movie.size.width(), -MAX_REACH * movie.size.height(),
                               MAX_REACH * movie.size.width(), MAX_REACH * movie.size.height());
        widest_ = MAX_STROKE_WIDTH * std::max(movie.size.width(), movie.size.height());

        for (const std::string_view bytes : elements(message, MovieImages)) {
            const Message image(bytes);
            bitmaps_[image.bytes(ImageKey)] = readBitmap(image.bytes(ImageBytes));
        }
        for (const std::string_view sprite : elements(message, MovieSprites)) {
            movie.sprites.push_back(readSprite(Message(sprite)));
        }
        movie.footprint = bitmapBytes_ + (MAX_PATH_ELEMENTS - pathElementsLeft_) * sizeof(QPainterPath::Element) +
                          (MAX_ELEMENTS - elementsLeft_) * sizeof(Frame);
        return movie;
    }

private:
    using Shapes = std::shared_ptr<const std::vector<Shape>>;

    /// A frame's shapes, and what they cover in the sprite's space.
    struct Drawing {
        Shapes shapes;
        QRectF bounds;
    };

    std::vector<std::string_view> elements(const Message& owner, Message::Field field) {
        auto messages = owner.messages(field, elementsLeft_);
        elementsLeft_ -= messages.size();
        return messages;
    }

    /// Null for what is not a PNG: files keep their sounds among the images.
    QImage readBitmap(std::string_view bytes) {
        if (!bytes.starts_with("\x89PNG")) return {};
        if (--bitmapsLeft_ < 0) throw Malformed("there are too many bitmaps");

        // A PNG of 16 bits to a channel is read at twice the bytes of one of 8, and in about twice the time, so each
        // of its pixels counts as two.
        const auto admits = [this](QSize size, int bitDepth) {
            pixelsLeft_ -= qint64{size.width()} * size.height() * (bitDepth == 16 ? 2 : 1);
            return pixelsLeft_ >= 0;
        };
        QImage bitmap = decodePngBitmap(bytes, admits);
        if (pixelsLeft_ < 0) throw Malformed("the bitmaps are too large");
        if (bitmap.isNull()) throw Malformed("a bitmap is damaged");
        bitmapBytes_ += bitmap.sizeInBytes();
        return bitmap;
    }

    Sprite readSprite(const Message& message) {
        Sprite sprite{.bitmap = bitmaps_[message.bytes(SpriteImageKey)]};
        Drawing last;
        for (const std::string_view bytes : elements(message, SpriteFrames)) {
            const Message frame(bytes);
            const Drawing drawing = readDrawing(frame, last);
            if (drawing.shapes) last = drawing;
            sprite.frames.push_back(readFrame(frame, drawing));
            // A frame that paints nothing may hold anything.
            if (sprite.frames.back().alpha > 0 && (drawing.shapes || !sprite.bitmap.isNull())) {
                checkReach(sprite.frames.back(), drawing.bounds);
            }
        }
        return sprite;
    }

    Frame readFrame(const Message& message, const Drawing& drawing) {
        const auto [x, y, width, height] = numbers<4>(message.message(FrameLayout));
        const std::string_view clip = message.bytes(FrameClip);
        Frame frame{.alpha = std::clamp(message.real(FrameAlpha), 0.0, 1.0),
                    .layout = {x, y, width, height},
                    .transform = readTransform(message, FrameTransform),
                    .clip = clip.empty() ? std::nullopt : std::optional(readPathText(clip)),
                    .shapes = drawing.shapes};
        if (frame.clip) frame.clipEdges = fillEdges(*frame.clip, outlineLength(*frame.clip));
        return frame;
    }

    /// Far beyond the movie, edges cost much to paint, however few; the movie's own clip does not spare that.
    void checkReach(const Frame& frame, const QRectF& shapeBounds) const {
        const auto isWithin = [this](const QRectF& bounds) {
            return bounds.isNull() || reach_.contains(bounds.normalized());
        };
        if (!isWithin(frame.transform.mapRect(shapeBounds)) ||
            (frame.clip && !isWithin(frame.transform.mapRect(frame.clip->controlPointRect())))) {
            throw Malformed("a sprite reaches far beyond the movie");
        }
    }

    Drawing readDrawing(const Message& frame, const Drawing& last) {
        const std::vector<std::string_view> messages = elements(frame, FrameShapes);
        if (messages.empty()) return {};
        if (Message(messages.front()).integer(ShapeKind) == KeepKind) return last;

        auto shapes = std::make_shared<std::vector<Shape>>();
        shapes->reserve(messages.size());
        QRectF bounds;
        for (const std::string_view message : messages) {
            const Shape& shape = shapes->emplace_back(readShape(Message(message)));
            bounds |= shape.transform.mapRect(shape.bounds);
        }
        return {std::move(shapes), bounds};
    }

    Shape readShape(const Message& shape) {
        const Message style = shape.message(ShapeStyle);
        Shape read{.path = readOutline(shape),
                   .fill = style.has(StyleFill) ? QBrush(readColor(style.message(StyleFill))) : QBrush(),
                   .stroke = readStroke(style),
                   .transform = readTransform(shape, ShapeTransform)};
        const double length = outlineLength(read.path);
        read.dashes = dashesOf(length, read.stroke);
        read.edges = (read.fill.style() == Qt::NoBrush ? 0 : fillEdges(read.path, length)) +
                     strokeEdges(read.path, length, read.stroke, read.dashes);
        const double reach = strokeReach(read.stroke);
        read.bounds = read.path.controlPointRect().adjusted(-reach, -reach, reach, reach);
        return read;
    }

    QPainterPath readOutline(const Message& shape) {
        const int kind = shape.integer(ShapeKind);
        if (kind == PathKind) return readPathText(shape.message(ShapePath).bytes(PathText));

        QPainterPath path;
        if (kind == RectKind) {
            const auto [x, y, width, height, wantedRadius] = numbers<5>(shape.message(ShapeRect));
            const double radius = std::min({wantedRadius, width / 2, height / 2});
            path.addRoundedRect(x, y, width, height, radius, radius);
        } else if (kind == EllipseKind) {
            const auto [x, y, radiusX, radiusY] = numbers<4>(shape.message(ShapeEllipse));
            path.addEllipse(QPointF(x, y), radiusX, radiusY);
        }
        spendPathElements(path.elementCount());
        return path;
    }

    QPainterPath readPathText(std::string_view text) {
        auto path = parsePathText(text, std::min<std::size_t>(MOST_PATH_ELEMENTS, pathElementsLeft_), pathWordsLeft_);
        if (!path) throw Malformed("a path is malformed or too long");
        spendPathElements(path->elementCount());
        return *path;
    }

    void spendPathElements(int count) {
        if (std::cmp_greater(count, pathElementsLeft_)) throw Malformed("the paths are too long");
        pathElementsLeft_ -= count;
    }

    QPen readStroke(const Message& style) const {
        const double width = std::min(style.real(StyleWidth), widest_);
        if (!style.has(StyleStroke) || width <= 0) return {Qt::NoPen};

        QPen pen(readColor(style.message(StyleStroke)), width, Qt::SolidLine,
                 choose(style.integer(StyleCap), {Qt::FlatCap, Qt::RoundCap, Qt::SquareCap}),
                 choose(style.integer(StyleJoin), {Qt::SvgMiterJoin, Qt::RoundJoin, Qt::BevelJoin}));
        // Qt measures a miter's length in stroke widths.
        if (const double limit = style.real(StyleMiterLimit); limit > 0)
            pen.setMiterLimit(std::min(limit, widest_ / width));
        if (const double dash = style.real(StyleDash), gap = style.real(StyleGap); dash >= 0 && gap > 0) {
            // Qt measures dashes in stroke widths.
            pen.setDashPattern({dash / width, gap / width});
            pen.setDashOffset(style.real(StyleDashOffset) / width);
        }
        return pen;
    }

    std::map<std::string_view, QImage> bitmaps_;
    std::size_t elementsLeft_ = MAX_ELEMENTS;
    std::size_t pathElementsLeft_ = MAX_PATH_ELEMENTS;
    std::size_t pathWordsLeft_ = MAX_PATH_WORDS;
    qint64 pixelsLeft_ = MAX_PIXELS;
    std::size_t bitmapBytes_ = 0;
    int bitmapsLeft_ = MAX_BITMAPS;
    /// Where what is painted must lie, in the movie's space.
    QRectF reach_;
    double widest_ = 0;
};

}  // namespace

std::shared_ptr<const Movie> decode(std::string_view file) {
    try {
        const std::string bytes = inflated(file);
        return std::make_shared<Movie>(MovieReader().read(Message(bytes)));
    } catch (const Malformed&) {
        return nullptr;
    }
}

}  // namespace kovira::desktop::svga
