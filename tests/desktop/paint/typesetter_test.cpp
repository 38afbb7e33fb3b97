/*
 * Checks how text is broken, shortened, measured and painted. Line breaks are compared as
 * pictures: a paragraph laid out in a width must look the same as one with its breaks written out
 * and no width limit. Sizes and span boxes are compared as numbers, mostly multiples of the 20 by
 * 24 that one character takes.
 */
#include "desktop/paint/typesetter.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include <gmock/gmock.h>

#include "desktop/paint/prepared_text.h"
#include "host/view/style.h"

namespace kovira::desktop {
namespace {

// At this size a Chinese character is 20 wide, and a line 24 high.
constexpr Font FONT{20};

// A maxLines of 0 sets no limit.
Paragraph plain(const std::string& text, int maxLines = 0, Ellipsis ellipsis = Ellipsis::Tail) {
    return {.spans = {{.text = text}}, .font = FONT, .maxLines = maxLines, .ellipsis = ellipsis};
}

QImage looksOf(const Paragraph& paragraph, double width = UNBOUNDED) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    PreparedText(paragraph, width).paint(painter, WHITE);
    return image;
}

/// Qt counts in 64ths of a point, and rounds each character down.
double rounded(double points) {
    // Rounding to quarters hides that loss: 39.98 counts as 40, while 12.5 stays as it is.
    return std::round(points * 4) / 4;
}

std::vector<QRectF> boxesOf(const TextLayout& layout, std::size_t span) {
    std::vector<QRectF> boxes;
    for (const Rect& box : layout.spanBoxes(span)) {
        boxes.emplace_back(rounded(box.x), box.y, rounded(box.width), box.height);
    }
    return boxes;
}

TEST(Typesetter, BreaksAndShortensLines) {
    // Five characters fill 100 exactly, so at 99 the fifth moves down. A comma may not begin a
    // line: at 60 it takes the third character along to the next line.
    const struct {
        Paragraph paragraph;
        double width;
        std::string shown;
    } cases[] = {
        {plain("一二三四五"), 100, "一二三四五"},
        {plain("一二三四五"), 99, "一二三四\n五"},
        {plain("一二三，四"), 60, "一二\n三，四"},
        {plain("一二三“四五”六"), 80, "一二三\n“四五”\n六"},
        {plain("一二“Kovira”三"), 105, "一二\n“Kovira”\n三"},
        {plain("good morning"), 100, "good\nmorning"},
        {plain("0123456789"), 50, "0123\n4567\n89"},
        {plain("一\r\n二\r三"), 100, "一\n二\n三"},
        {plain("一二三四五六", 1), 100, "一二三四..."},
        {plain("一二三四五六", 1, Ellipsis::Middle), 100, "一二...五六"},
        {plain("一二三四五六", 1, Ellipsis::None), 100, "一二三四五"},
        {plain("一二三四五六七", 2), 60, "一二三\n四五..."},
        {plain("一二三四五六", 2), 60, "一二三\n四五六"},
        {plain("一\n二\n三", 2), 100, "一\n二..."},
        {plain("一二\n", 1), 100, "一二"},
        {plain("一👍🏽👍🏽👍🏽", 1), 70, "一👍🏽..."},
    };
    for (const auto& [paragraph, width, shown] : cases) {
        SCOPED_TRACE(shown);
        EXPECT_TRUE(looksOf(paragraph, width) == looksOf(plain(shown)));
        // A view may be given just the width that its text asked for, so laying out again in that
        // width must not break the lines differently.
        const double ownWidth = PreparedText(paragraph, width).size().width;
        EXPECT_LE(ownWidth, width);
        EXPECT_TRUE(looksOf(paragraph, ownWidth) == looksOf(paragraph, width));
    }
}

TEST(Typesetter, MeasuresAsAPhoneDoes) {
    Typesetter typesetter;
    const auto sizeOf = [&](const Paragraph& paragraph) {
        const Size size = typesetter.layOut(paragraph, UNBOUNDED)->size();
        return Size{rounded(size.width), size.height};
    };

    EXPECT_EQ(sizeOf(plain("")), (Size{0, 24}));
    // Without any span there is still one empty line, as tall as the font makes it.
    EXPECT_EQ(sizeOf({.font = FONT}), (Size{0, 24}));
    Paragraph paragraph = plain("一二\r\n\r\n三");
    // Each \r\n is one break, so there are three lines of 24, the middle one empty.
    EXPECT_EQ(sizeOf(paragraph), (Size{40, 72}));
    paragraph.lineSpacing = 5;
    // Spacing goes between lines only: 72 + 2 * 5 = 82.
    EXPECT_EQ(sizeOf(paragraph), (Size{40, 82}));
    paragraph.font.size = 12.5;
    // Three lines of 15 and two gaps of 5 make 55.
    EXPECT_EQ(sizeOf(paragraph), (Size{25, 55}));
}

TEST(Typesetter, ASpanHasABoxOnEachOfItsLinesAndNoneOnceCutAway) {
    Paragraph paragraph{.spans = {{.text = "我同意"}, {.text = "用户协议"}, {.text = "和", .size = 30}},
                        .font = FONT,
                        .maxLines = 0,
                        .alignment = Right};
    const PreparedText wrapped(paragraph, 100);
    // The first line holds five characters, the last two of span 1 from x = 60. The second is 40 +
    // 30 = 70 wide and starts at 30, being aligned right. Its boxes are all 36 high, after the
    // larger span.
    EXPECT_THAT(boxesOf(wrapped, 1), testing::ElementsAre(QRectF(60, 0, 40, 24), QRectF(30, 24, 40, 36)));
    EXPECT_THAT(boxesOf(wrapped, 2), testing::ElementsAre(QRectF(70, 24, 30, 36)));

    paragraph.maxLines = 1;
    const PreparedText cut(paragraph, 100);
    // The first line still shows part of span 1, but span 2 was wholly on the second.
    EXPECT_THAT(cut.spanBoxes(1), testing::SizeIs(1));
    EXPECT_THAT(cut.spanBoxes(2), testing::IsEmpty());
}

TEST(Typesetter, PaintsEachSpanInItsColourInsideItsBox) {
    for (const double size : {40.0, 40.5}) {
        const QImage image = looksOf(
            {.spans = {{.text = "■"}, {.text = "■", .color = Color{255, 0, 0}}, {.text = "🟩"}}, .font = {size}});
        EXPECT_EQ(image.pixelColor(20, 24), Qt::white);
        EXPECT_EQ(image.pixelColor(60, 24), Qt::red);
        // The emoji brings its own colours, so it is only asked to be clearly green, not an exact
        // shade.
        EXPECT_GT(image.pixelColor(105, 24).green(), image.pixelColor(105, 24).red() + 30);
        // This is below the line, which is about 48 high, so nothing may be painted there.
        EXPECT_EQ(image.pixelColor(20, 50), Qt::black);
    }
}

}  // namespace
}  // namespace kovira::desktop
