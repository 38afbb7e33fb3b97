/*
 * Writes small SVGA files field by field, decodes them, paints a frame into an image and checks
 * single pixels. The builders nest as the format does: an outline goes into a shape, shapes into a
 * frame, frames into a sprite, sprites and bitmaps into a movie, which is deflated last. Fields of
 * a protobuf message may simply be joined, so each builder returns bytes and adding strings adds
 * fields. Beside what is painted, the tests pin the limits on elements, words, edges, pixels and
 * memory, often with one input just within a limit and one just past it.
 */
#include <QBuffer>
#include <QPainter>
#include <chrono>
#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>
#include <protozero/pbf_writer.hpp>

#include "desktop/media/svga/decoder.h"
#include "desktop/media/svga/extent.h"
#include "desktop/media/svga/painter.h"
#include "desktop/media/svga/path_text.h"
#include "desktop/paint/crafted_pngs.h"
#include "desktop/peak_memory.h"
#include "support/cpu_clock.h"

namespace kovira::desktop::svga {
namespace {

constexpr int SIDE = 100;
constexpr QRgb NOTHING = 0;
constexpr QRgb RED = 0xffff0000;

std::string nested(int field, const std::string& bytes) {
    std::string message;
    protozero::pbf_writer(message).add_bytes(field, bytes);
    return message;
}

std::string integer(int field, int value) {
    std::string message;
    protozero::pbf_writer(message).add_int32(field, value);
    return message;
}

// Numbers the fields in a row from `field`: reals({10, 20, 5}, 7) writes fields 7, 8 and 9. A gap
// needs another call.
std::string reals(std::initializer_list<float> values, int field = 1) {
    std::string message;
    for (const float value : values) {
        protozero::pbf_writer(message).add_float(field++, value);
    }
    return message;
}

std::string deflated(const std::string& bytes) {
    // Qt puts the length before the stream.
    return qCompress(QByteArray::fromStdString(bytes)).mid(4).toStdString();
}

// The content follows as further fields of the movie's own message, so its pieces must carry the
// numbers that the movie gives to bitmaps and sprites.
std::string movie(const std::string& content, float side = SIDE) {
    return nested(2, reals({side, side}) + integer(3, 20) + integer(4, 3)) + content;
}

std::string sprite(const std::string& content) {
    return nested(4, content);
}

// The first field is the opacity. A frame without it counts as fully clear and does not paint,
// which other tests use.
std::string opaqueFrame(const std::string& content) {
    return nested(2, reals({1}) + content);
}

std::string redPng(QSize size) {
    QImage image(size, QImage::Format_Mono);
    image.setColorTable({RED, RED});
    image.fill(0);
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data().toStdString();
}

/// Of 16 bits to a channel.
std::string deepPng(QSize size) {
    QImage image(size, QImage::Format_Grayscale16);
    image.fill(Qt::white);
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data().toStdString();
}

// Content that does not decode leaves the image clear, so a pixel found empty does not prove by
// itself that the movie was read.
QImage render(const std::string& content, int frameIndex = 0, QSize box = {SIDE, SIDE}) {
    QImage image(box, QImage::Format_ARGB32_Premultiplied);
    image.fill(NOTHING);
    QPainter painter(&image);
    if (const auto decoded = decode(deflated(movie(content)))) paintFrame(painter, *decoded, frameIndex, box);
    return image;
}

const std::string RED_FILL = nested(10, nested(1, reals({1, 0, 0, 1})));
constexpr std::size_t MOST_ELEMENTS = 1000;

std::string times(const std::string& piece, int count) {
    std::string pieces;
    for (int n = 0; n < count; ++n) {
        pieces += piece;
    }
    return pieces;
}

std::string filled(const std::string& outline) {
    return nested(5, nested(2, nested(1, outline)) + RED_FILL);
}

// The style is joined to the stroke's colour in one message: field 3 is the width, 6 the miter
// limit, and 7 onwards the dash, the gap and the offset.
std::string stroked(const std::string& outline, const std::string& style) {
    return nested(5, nested(2, nested(1, outline)) + nested(10, nested(2, reals({1, 0, 0, 1})) + style));
}

// Text holds no more words than bytes, so the word budget cannot run out here and only the
// elements are limited.
std::optional<QPainterPath> parse(std::string_view text, std::size_t mostElements = MOST_ELEMENTS) {
    std::size_t words = text.size();
    return parsePathText(text, mostElements, words);
}

/// Whether it decodes, and within a time that it takes many times over only if the work grows out of bounds.
bool decodesQuickly(const std::string& file, const char* name) {
    const auto start = CpuClock::now();
    const bool isMovie = decode(file) != nullptr;
    EXPECT_LT(CpuClock::now() - start, std::chrono::seconds(1)) << name;
    return isMovie;
}

TEST(SvgaPathText, ReadsEveryCommand) {
    // Numbers may run together where the grammar allows it. In a1 2 0 0020 0 the two zeros before
    // 20 are the flags and 20 is x. The radii 1 and 2 are too small to span 20, so they grow
    // tenfold to 10 and 20, and the half ellipse is 20 high.
    const std::pair<const char*, QRectF> cases[] = {
        {"M10,10 20,10 L20 30z", {10, 10, 10, 20}},
        {"m10 10 10 0h5v-5H0V1e1", {0, 5, 25, 5}},
        {"M.5.5l+1-2", {0.5, -1.5, 1, 2}},
        {"M0 0C0 40 10 40 10 0s10-40 10 0", {0, -30, 20, 60}},
        {"M0 0q5 20 10 0T20 0", {0, -10, 20, 20}},
        {"M0 0A10 10 0 0 1 20 0", {0, -10, 20, 10}},
        {"M0 0a1 2 0 0020 0", {0, 0, 20, 20}},
        {"M0 0A10 10 0 0 1 10 10", {0, 0, 10, 10}},
        {"M0 0A10 10 0 1 1 10 10", {0, -10, 20, 20}},
        {"M0 0A20 10 90 0 1 20 0", {0, -20, 20, 20}},
        {"M0 0A0 0 0 0 1 5 5", {0, 0, 5, 5}},
    };
    for (const auto& [text, box] : cases) {
        const QRectF bounds = parse(text).value().boundingRect();
        // These are the bounds of the curve itself, not of its control points, and arcs are
        // approximated by cubics, hence the tolerance.
        EXPECT_LT((bounds.topLeft() - box.topLeft()).manhattanLength(), 0.1) << text;
        EXPECT_LT((bounds.bottomRight() - box.bottomRight()).manhattanLength(), 0.1) << text;
    }
    // Each breaks one rule: a number before any command, half a pair, an unknown letter, a number
    // after a close, values that are no finite float, and a flag other than 0 and 1.
    for (const char* text : {"1 2", "M1", "M0 0X1", "M0 0Z1", "M0 0L1 nan", "M0 0L1e99 0", "M0 0A1 1 0 2 0 1 1"}) {
        EXPECT_FALSE(parse(text)) << text;
    }
}

TEST(SvgaPathText, StopsAtTheElementsThatItMayMake) {
    // Twelve bytes of arc make some thirteen elements.
    const std::string arcs = "M0 0" + times("A1 1 0 101 0 ", 10);
    const int elements = parse(arcs).value().elementCount();
    EXPECT_GT(elements, 100);
    EXPECT_TRUE(parse(arcs, elements));
    EXPECT_FALSE(parse(arcs, elements - 1));
    // Moving again and again replaces the move, and so makes nothing.
    EXPECT_TRUE(parse(times("M1 1 ", 10'000), 1));
}

TEST(SvgaPathText, StopsAtTheWordsThatItMayRead) {
    // Commands, those that repeat the one before included, numbers and flags.
    const std::pair<std::string, std::size_t> cases[] = {
        {times("M1 1 ", 10'000), 30'000},
        {"M0 0" + times("Z", 1000), 1003},
        {"M0 0 1 1 2 2", 9},
        {"M0 0A1 1 0 101 0", 11},
    };
    for (const auto& [text, count] : cases) {
        // The budget is counted down in place, so what is left over can serve another path. M0 0 1
        // 1 2 2 takes nine: the move and its two numbers, then twice an implied line and its two
        // numbers.
        std::size_t words = count + 5;
        EXPECT_TRUE(parsePathText(text, MOST_ELEMENTS, words)) << text;
        EXPECT_EQ(words, 5) << text;
        words = count - 1;
        EXPECT_FALSE(parsePathText(text, MOST_ELEMENTS, words)) << text;
    }
}

TEST(SvgaPathText, MeasuresLinesAndCurvesFromAboveAndClosely) {
    constexpr double PI = std::numbers::pi;
    const std::pair<const char*, double> cases[] = {
        {"M0 0H30V40M0 0L3 4", 75},
        {"M0 0C10 0 20 0 30 0", 30},
        {"M0 0A10 10 0 0 1 20 0", 10 * PI},
        {"M0 0A10 10 0 0 1 20 0L20 10", 10 * PI + 10},
        {"M0 0A1e20 1e20 0 1 1 0 1e-5", 2e20 * PI},
    };
    for (const auto& [text, length] : cases) {
        // The length may be overstated by half a percent but not understated beyond rounding. The
        // first case is 30 + 40 + 5 = 75: the jump between its outlines does not count.
        const double measured = outlineLength(parse(text).value());
        EXPECT_GE(measured, length * (1 - 1e-6)) << text;
        EXPECT_LE(measured, length * 1.005) << text;
    }
}

TEST(SvgaMovie, PlacesClipsAndFadesABitmapAndFitsItsBox) {
    // Twice the size and moved by (50, 10): the 20 by 20 layout covers x from 50 to 90, and the
    // clip, 10 wide, ends at 70. So in the first frame 65 is painted and 75 is not.
    const std::string placed = nested(2, reals({0, 0, 20, 20})) + nested(3, reals({2, 0, 0, 2, 50, 10}));
    const std::string content =
        nested(3, nested(1, "dot") + nested(2, redPng({2, 2}))) +
        sprite(nested(1, "dot") + opaqueFrame(placed + nested(4, "M0 0H10V20H0Z")) + nested(2, reals({0.5}) + placed));

    const QImage first = render(content);
    EXPECT_EQ(first.pixel(65, 45), RED);
    EXPECT_EQ(first.pixel(75, 45), NOTHING);
    EXPECT_NEAR(qAlpha(render(content, 1).pixel(75, 45)), 128, 2);
    EXPECT_EQ(render(content, 2).pixel(65, 45), NOTHING);
    // The movie keeps its proportions: a box of 400 by 200 lets it grow twofold to 200 by 200,
    // centred 100 from the left.
    EXPECT_EQ(render(content, 0, {400, 200}).pixel(100 + 2 * 65, 2 * 45), RED);
}

TEST(SvgaMovie, PaintsShapesAndKeepsThemForLaterFrames) {
    const std::string rectangle = nested(5, integer(1, 1) + nested(3, reals({0, 0, 40, 40, 15})) + RED_FILL);
    const std::string ellipse =
        nested(5, integer(1, 2) + nested(4, reals({0, 0, 20, 5})) + RED_FILL + nested(11, reals({1, 0, 0, 1, 70, 20})));
    // Dash 10, gap 20, offset 5: the line begins halfway through a dash, so it is painted from 0
    // to 5, clear to 25 and painted again to 35.
    const std::string dashes = nested(2, reals({1, 0, 0, 1})) + reals({4}, 3) + reals({10, 20, 5}, 7);
    const std::string line = nested(5, nested(2, nested(1, "M0 80H100")) + nested(10, dashes));
    const std::string content =
        sprite(opaqueFrame(rectangle + ellipse + line) + opaqueFrame(nested(5, integer(1, 3))) + opaqueFrame(ellipse));

    const QImage first = render(content);
    for (const QPoint painted : {QPoint(20, 1), {85, 20}, {2, 80}, {30, 80}}) {
        EXPECT_EQ(first.pixel(painted), RED) << painted.x();
    }
    for (const QPoint clear : {QPoint(1, 1), {70, 30}, {7, 80}, {23, 80}}) {
        EXPECT_EQ(first.pixel(clear), NOTHING) << clear.x();
    }
    // The second frame holds just a shape of type 3, which repeats those of the frame before it.
    EXPECT_EQ(render(content, 1), first);
    EXPECT_EQ(render(content, 2).pixel(20, 1), NOTHING);
}

TEST(SvgaMovie, KeepsStrokesWithinTheMovie) {
    // Far wider than the movie, and a join so sharp that its miter would reach to the movie's edge.
    const QImage wide = render(sprite(opaqueFrame(stroked("M50 0V100", reals({1000}, 3)))));
    // Painted 20 pixels from the line but not 40, where a width of 1000 would cover everything.
    EXPECT_EQ(wide.pixel(30, 10), RED);
    EXPECT_EQ(wide.pixel(10, 10), NOTHING);
    // The sides close at 1 in 50, so half the width of 2 would give a point 50 pixels long, from
    // 50 to the edge at 100.
    const QImage sharp = render(sprite(opaqueFrame(stroked("M0 49L50 50L0 51", reals({2}, 3) + reals({1e9}, 6)))));
    EXPECT_EQ(sharp.pixel(45, 50), RED);
    EXPECT_EQ(sharp.pixel(70, 50), NOTHING);
}

TEST(SvgaMovie, PaintsOnlySoMuchOfAFrame) {
    // A sliver that runs to and fro along the top: it adds elements or edges, and nothing to the look.
    const auto tail = [](int turns, const std::string& to = "h100", const std::string& fro = "h-100") {
        return "M0 0" + times(to + "v0.001" + fro + "v0.001", turns);
    };
    // Pieces are painted in order, and once the frame's allowance is spent the rest are dropped.
    // So whether the right half, drawn last, is there tells whether the allowance lasted.
    const auto left = [](const std::string& tail = "") { return filled("M0 0H50V100H0Z" + tail); };
    const auto right = [](const std::string& tail = "") { return filled("M50 0H100V100H50Z" + tail); };
    const std::string dot = filled("M0 0H1V1H0Z");
    // Three pieces: the sprite, its clip and the dot.
    const std::string clipped = opaqueFrame(nested(4, "M0 0H1V1H0Z") + dot);
    // Four elements a turn make this three quarters of the limit, so one such path fits and a
    // second does not.
    const std::string manyElements = tail(MOST_PATH_ELEMENTS * 3 / 4 / 4, "h0.01", "h-0.01");
    // The box is of 100 pixels, so a turn runs 200 pixels.
    const std::string someEdges = tail(static_cast<int>(MOST_OUTLINE_PIXELS / 8 / 200));
    // The path before this one takes an eighth of the limit on length, so seven fit with their
    // rectangles and eight do not. This one is for the limit on squared lengths: at three quarters
    // of its root, one path takes 9/16 of it and two take 18/16.
    const std::string longEdges = tail(static_cast<int>(std::sqrt(MOST_OUTLINE_SQUARES) * 3 / 4 / 200));
    // A dash and its gap take 100 / MOST_PIECES pixels, so the line across the box falls into
    // MOST_PIECES dashes and is refused whole.
    const float dash = 50.0F / MOST_PIECES;
    const std::string dashes = nested(2, reals({1, 0, 0, 1})) + reals({1}, 3) + reals({dash, dash}, 7);
    const std::string fineLine = nested(5, nested(2, nested(1, "M0 50H100")) + nested(10, dashes));
    // A transform of the frame's or the shape's.
    const auto blownUp = [](int field) { return nested(field, reals({3e38F, 3e38F, 3e38F, 3e38F, 0, 0})); };

    // Whether the left half and the right half are painted.
    const std::tuple<const char*, std::string, bool, bool> cases[] = {
        {"pieces", sprite(opaqueFrame(left() + times(dot, MOST_PIECES - 3) + right())), true, true},
        {"too many pieces", sprite(opaqueFrame(left() + times(dot, MOST_PIECES - 2) + right())), true, false},
        // The sprite itself is a piece, and so is its clip.
        {"clips",
         sprite(opaqueFrame(left())) + times(sprite(clipped), (MOST_PIECES - 4) / 3) + sprite(opaqueFrame(right())),
         true, true},
        {"clips are pieces",
         sprite(opaqueFrame(left())) + times(sprite(clipped), (MOST_PIECES - 1) / 3) + sprite(opaqueFrame(right())),
         true, false},
        {"elements", sprite(opaqueFrame(left(manyElements) + right(manyElements))), true, false},
        {"edges", sprite(opaqueFrame(times(left(someEdges), 6) + right(someEdges))), true, true},
        {"too long edges", sprite(opaqueFrame(times(left(someEdges), 7) + right(someEdges))), true, false},
        {"long edges", sprite(opaqueFrame(right(longEdges))), false, true},
        {"long edges twice", sprite(opaqueFrame(left(longEdges) + right(longEdges))), true, false},
        {"dashes", sprite(opaqueFrame(fineLine)) + sprite(opaqueFrame(right())), false, true},
        // What is refused costs a piece, for a frame may hold very many.
        {"refusals", sprite(opaqueFrame(times(fineLine, MOST_PIECES - 2) + right())), false, true},
        {"too many refusals", sprite(opaqueFrame(times(fineLine, MOST_PIECES - 1) + right())), false, false},
        // An outline of no length, under transforms whose product is too large to measure, costs nothing it can say.
        {"edges after a point blown up",
         sprite(opaqueFrame(blownUp(3) + nested(5, nested(2, nested(1, "M0 0L0 0")) + RED_FILL + blownUp(11)))) +
             sprite(opaqueFrame(times(left(someEdges), 7) + right(someEdges))),
         true, false},
    };
    // In the first case the sprite, the left half, MOST_PIECES - 3 dots and the right half make
    // exactly MOST_PIECES. With one dot more the right half is dropped.
    for (const auto& [name, content, isLeftPainted, isRightPainted] : cases) {
        const QImage image = render(content);
        EXPECT_EQ(image.pixel(25, 50), isLeftPainted ? RED : NOTHING) << name;
        EXPECT_EQ(image.pixel(75, 50), isRightPainted ? RED : NOTHING) << name;
    }
}

TEST(SvgaMovie, PaintsOnlySoManyPixelsOfBitmaps) {
    constexpr QSize BOX{400, 400};
    const double fullBox = BOX.width() * BOX.height() * BITMAP_PIXEL_WEIGHT;
    const int affordable = static_cast<int>(MOST_PIXELS / fullBox);
    const std::string bitmap = nested(3, nested(1, "red") + nested(2, redPng({2, 2})));
    const std::string whole = nested(2, reals({0, 0, 100, 100}));
    const std::string faint = sprite(nested(1, "red") + nested(2, reals({0.01F}) + whole));
    const std::string opaque = sprite(nested(1, "red") + opaqueFrame(whole));
    EXPECT_EQ(render(bitmap + times(faint, affordable - 1) + opaque, 0, BOX).pixel(200, 200), RED);
    // With nothing left for the opaque one only the faint layers show, and they stay below half
    // opacity.
    EXPECT_LT(qAlpha(render(bitmap + times(faint, affordable) + opaque, 0, BOX).pixel(200, 200)), 128);
}

TEST(SvgaMovie, ReadsOnlyWhatPaintsOfABitmap) {
    // Red on the left, clear on the right: the palette and the transparency are needed.
    QImage image(4, 1, QImage::Format_Indexed8);
    image.setColorTable({RED, NOTHING});
    for (const int x : {0, 1, 2, 3}) {
        // x / 2 gives entries 0, 0, 1, 1: two red pixels, then two clear ones.
        image.setPixel(x, 0, x / 2);
    }
    QBuffer buffer;
    image.save(&buffer, "png");
    // Deflated text, megabytes of it in a few kilobytes, after the header.
    constexpr qsizetype AFTER_HEADER = 33;
    // The header ends after 33 bytes: 8 of signature and a 25-byte IHDR chunk, which has to come
    // first.
    const std::string png =
        QByteArray(buffer.data()).insert(AFTER_HEADER, crafted::compressedTexts(200, 8)).toStdString();

    const std::string content = nested(3, nested(1, "a") + nested(2, png)) +
                                sprite(nested(1, "a") + opaqueFrame(nested(2, reals({0, 0, 100, 100}))));
    const auto start = CpuClock::now();
    const QImage painted = render(content);
    EXPECT_LT(CpuClock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(painted.pixel(10, 50), RED);
    EXPECT_EQ(painted.pixel(90, 50), NOTHING);
}

TEST(SvgaMovie, MakesNoRoomForABitmapChunkThatRunsPastTheEnd) {
    // A text of nearly 2 GiB, of which the file holds 8 bytes.
    const std::string file = deflated(movie(nested(3, nested(2, crafted::pngClaiming("tEXt").toStdString()))));
    // The file is built before the measuring starts, so just the decoding counts. Making room for
    // the claimed length would go far past 32 MB.
    EXPECT_LT(peakGrowthInMegabytes([&] { EXPECT_FALSE(decode(file)); }), 32);
}

TEST(SvgaMovie, IsNoMovieIfMalformedOrHuge) {
    std::string endlessFrames;
    // An empty frame is two bytes, so this holds 250,000 of them.
    while (endlessFrames.size() < 500'000) {
        endlessFrames += nested(2, "");
    }
    const auto withImage = [](const std::string& png) { return deflated(movie(nested(3, nested(2, png)))); };
    const std::string sound = deflated(movie(""));
    // One bit a pixel in the file still counts as four bytes once read: 4200 x 4200 x 4 is
    // 70,560,000 bytes, past the 67,108,864 of 64 MiB.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not deflated", movie("")},
        {"cut stream", sound.substr(0, sound.size() - 5)},
        {"cut message", deflated(movie("\x22\x7f"))},
        {"no size", deflated(nested(2, integer(4, 3)))},
        {"wrong type", deflated(movie(integer(4, 1)))},
        {"infinite", deflated(movie(sprite(nested(2, reals({std::numeric_limits<float>::infinity()})))))},
        {"bad path", deflated(movie(sprite(opaqueFrame(nested(4, "M0")))))},
        {"cut bitmap", withImage(redPng({9, 9}).substr(0, 50))},
        {"huge bitmap", withImage(redPng({6000, 6000}))},
        {"bitmap past 64 MiB", withImage(redPng({4200, 4200}))},
        // Read at twice the bytes of one of 8 bits to a channel.
        {"16-bit bitmap past 64 MiB", withImage(deepPng({3000, 3000}))},
        {"too many bitmaps", deflated(movie(times(nested(3, nested(2, redPng({1, 1}))), 5000)))},
        {"huge when inflated", deflated(movie(nested(9, std::string(17 << 20, 'x'))))},
        {"endless frames", deflated(movie(sprite(endlessFrames)))},
    };
    EXPECT_TRUE(decode(sound));
    // 2800 x 2800 x 8 is 62,720,000 bytes, within 64 MiB, so depth alone is no reason to refuse.
    EXPECT_TRUE(decode(withImage(deepPng({2800, 2800}))));
    const auto inflatingTo = [](std::size_t size) {
        const std::string head = movie("");
        // The field's number and a length of four bytes.
        return deflated(head + nested(9, std::string(size - head.size() - 5, 'x')));
    };
    // The limit of 16 MiB is itself allowed; one byte more is not.
    EXPECT_TRUE(decode(inflatingTo(16 << 20)));
    EXPECT_FALSE(decode(inflatingTo((16 << 20) + 1)));
    for (const auto& [name, file] : cases) {
        EXPECT_FALSE(decode(file)) << name;
    }
}

TEST(SvgaMovie, IsNoMovieIfItReachesFarBeyondItselfOrMakesTooManyElements) {
    const std::string farCurve = filled("M0 0C1e7 -1e7 -1e7 1e7 100 100");
    const std::string square = filled("M0 0H10V10H0Z");
    // The square is 10 wide, so moved by 350 it ends at 360 and is accepted, while at -500 or 600
    // it is refused.
    const auto moved = [](float by, const std::string& content) {
        return nested(3, reals({1, 0, 0, 1, by, 0})) + content;
    };
    const auto scaled = [](float by, const std::string& content) {
        return nested(3, reals({by, 0, 0, by, 0, 0})) + content;
    };
    const std::string arcs = "M0 0" + times("A1 1 0 101 0 ", 2000);
    // Each turn adds four elements and comes back to its start, so the path stays small in extent
    // and just under the limit on one path. Nine of them pass and eleven do not, as the sum has a
    // limit too.
    const std::string longPath = filled("M0 0" + times("h1v1h-1v-1", MOST_PATH_ELEMENTS / 4 - 100));
    const std::pair<const char*, std::string> cases[] = {
        {"far curve", sprite(opaqueFrame(farCurve))},
        {"moved far", sprite(opaqueFrame(moved(600, square)))},
        {"kept and then moved far", sprite(opaqueFrame(square) + opaqueFrame(moved(-500, nested(5, integer(1, 3)))))},
        {"scaled far", sprite(opaqueFrame(scaled(60, square)))},
        {"far shape transform", sprite(opaqueFrame(nested(5, nested(2, nested(1, "M0 0H10V10Z")) + RED_FILL +
                                                                 nested(11, reals({1, 0, 0, 1, 0, 600})))))},
        {"far clip", sprite(opaqueFrame(nested(4, "M0 0H1000V10Z") + square))},
        {"path of many arcs", sprite(opaqueFrame(filled(arcs)))},
        {"clip of many arcs", sprite(opaqueFrame(nested(4, arcs) + square))},
        {"paths of too many elements", sprite(opaqueFrame(times(longPath, 11)))},
    };
    // What does not paint may lie anywhere, and what lies within the reach paints.
    const std::string fine[] = {
        sprite(opaqueFrame(moved(350, square)) + nested(2, moved(1e6, square))),
        sprite(nested(2, moved(1e6, farCurve))),
        sprite(opaqueFrame(nested(4, "M0 0H1000V10Z"))),
        sprite(opaqueFrame(times(longPath, 9))),
    };
    for (const auto& [name, content] : cases) {
        EXPECT_FALSE(decode(deflated(movie(content)))) << name;
    }
    for (const std::string& content : fine) {
        EXPECT_TRUE(decode(deflated(movie(content)))) << &content - fine;
    }
}

TEST(SvgaMovie, DecodesCurvesOfAnySizeQuickly) {
    // Measuring such curves down to a fixed error never ends.
    const std::string farCubic = "M0 0C1e30 1e30 -1e30 1e30 0 0";
    const std::string square = filled("M0 0H10V10H0Z");
    // What lies within the movie is not far off, however large, so shapes of this size must be
    // decoded and not refused.
    constexpr float HUGE_SIDE = 1e22F;
    const std::string ellipse = nested(5, integer(1, 2) + nested(4, reals({5e21F, 5e21F, 5e21F, 5e21F})) + RED_FILL);
    const std::string roundedRect = nested(5, integer(1, 1) + nested(3, reals({0, 0, 1e22F, 1e22F, 2e21F})) + RED_FILL);
    // The arc stops just short of its start, since one that ends where it starts draws nothing.
    // The circle is some 3.1e22 long and a dash with its gap 2e20, which makes about 157 dashes.
    const std::string dashedRing =
        stroked("M0 5e21A5e21 5e21 0 1 1 0 5.00001e21", reals({1e20F}, 3) + reals({1e20F, 1e20F}, 7));
    // Whether it is a movie: what reaches far off and paints is not.
    const std::tuple<const char*, std::string, bool> cases[] = {
        {"far cubic", movie(sprite(opaqueFrame(filled(farCubic)))), false},
        {"far stroked cubic", movie(sprite(opaqueFrame(stroked(farCubic, reals({1}, 3) + reals({1, 1}, 7))))), false},
        {"far cubic as a clip", movie(sprite(opaqueFrame(nested(4, farCubic) + square))), false},
        {"arc of far radii", movie(sprite(opaqueFrame(filled("M0 0A1e30 1e30 0 1 1 10 10")))), false},
        {"far cubic that does not paint",
         movie(sprite(nested(2, nested(5, nested(2, nested(1, farCubic)) + RED_FILL)))), true},
        {"ellipse of a huge movie", movie(sprite(opaqueFrame(ellipse)), HUGE_SIDE), true},
        {"rounded rect of a huge movie", movie(sprite(opaqueFrame(roundedRect)), HUGE_SIDE), true},
        {"dashed ring of a huge movie", movie(sprite(opaqueFrame(dashedRing)), HUGE_SIDE), true},
    };
    for (const auto& [name, content, isMovie] : cases) {
        EXPECT_EQ(decodesQuickly(deflated(content), name), isMovie) << name;
    }
    // A huge movie paints as any other.
    for (const std::string& shape : {ellipse, roundedRect}) {
        QImage image(SIDE, SIDE, QImage::Format_ARGB32_Premultiplied);
        image.fill(NOTHING);
        QPainter painter(&image);
        paintFrame(painter, *decode(deflated(movie(sprite(opaqueFrame(shape)), HUGE_SIDE))), 0, {SIDE, SIDE});
        EXPECT_EQ(image.pixel(50, 50), RED);
        EXPECT_EQ(image.pixel(1, 1), NOTHING);
    }
}

TEST(SvgaMovie, DecodesWhatCostsNoElementsQuickly) {
    // Path text that makes next to nothing, and fields that are of no use, read again and again.
    const std::string padding = times(integer(15, 1), 2 << 20);
    // The padding that follows this style is 2,097,152 fields of two bytes, 4 MiB, so it stays
    // within the limit on inflated size.
    const std::string redStroke = nested(2, reals({1, 0, 0, 1})) + reals({1}, 3);
    // A repeated line counts its implied command, so 400,000 pairs make 1,200,000 words, and
    // 150,000 arcs of eight words make as many. The closes of four paths, 300,000 each, are too
    // many only in sum, so the paths share one budget.
    const std::tuple<const char*, std::string, bool> cases[] = {
        // Each a little past a million words, of the commands, numbers and flags read.
        {"closes", filled("M0 0" + std::string(1'100'000, 'Z')), false},
        {"closes of many paths", times(filled("M0 0" + std::string(300'000, 'Z')), 4), false},
        {"moves", filled(times("M1 1", 400'000)), false},
        {"lines to where it is", filled("M1 1" + times(" 1 1", 400'000)), false},
        {"arcs to where it is", filled("M0 0" + times("A1 1 0 0 0 0 0", 150'000)), false},
        {"padded style", nested(5, nested(2, nested(1, "M0 0H9V9Z")) + nested(10, redStroke + padding)), true},
    };
    for (const auto& [name, shapes, isMovie] : cases) {
        EXPECT_EQ(decodesQuickly(deflated(movie(sprite(opaqueFrame(shapes)))), name), isMovie) << name;
    }
}

}  // namespace
}  // namespace kovira::desktop::svga
