/*
 * Paints small view trees through a shell and compares single pixels of the screenshot with the
 * colours expected there. Each test shows its views first and then lists spots in points, which
 * are turned into pixels for the scale under test. So one list of spots serves all the scales, and
 * a spot has to keep clear of blended edges.
 */
#include "desktop/paint/screen_painter.h"

#include <QPainter>

#include "desktop/paint/qt_types.h"
#include "desktop/paint/screen_test.h"
#include "host/view/image.h"
#include "host/view/label.h"
#include "host/view/stack.h"
#include "host/view/text_input.h"

namespace kovira::desktop {
namespace {

constexpr Color RED{255, 0, 0};
constexpr Color GREEN{0, 255, 0};
constexpr Color BLUE{0, 0, 255};

/// Runs at each scale.
class ScreenPainterTest : public ScreenTest, public testing::WithParamInterface<double> {
protected:
    struct Spot {
        Point point;
        Color color;
    };

    void expectColors(std::initializer_list<Spot> spots) {
        const QImage screen = screenshot(shell, GetParam());
        for (const auto& [point, color] : spots) {
            const QColor seen = screen.pixelColor((toQt(point) * GetParam()).toPoint());
            // The channel that is furthest off decides, so an error in one cannot be averaged
            // away. Up to 6 of 255 is let pass.
            const int error = std::max({std::abs(seen.red() - color.red), std::abs(seen.green() - color.green),
                                        std::abs(seen.blue() - color.blue)});
            EXPECT_LE(error, 6) << seen.name().toStdString() << " at " << point.x << ", " << point.y;
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Scales, ScreenPainterTest, testing::Values(1, 1.5, 3));

TEST_P(ScreenPainterTest, RoundsEachCornerAndDrawsTheBorderOverTheContent) {
    // A radius of 500 is cut to half the side, 50. Then (82, 18) lies 45 from the centre at (50,
    // 50) and is red, while (90, 10) lies 57 from it and is outside.
    show(VStack{View().size(100, 100).background(RED).corners({.topRight = 500}),
                ZStack{View().fillParent().background(GREEN)}.size(100, 100).round().clips().border(4, BLUE),
                ZStack{View().fillParent().background(GREEN)}.size(100, 100).round()});
    expectColors({{{1, 1}, RED}, {{90, 10}, GROUND}, {{82, 18}, RED}, {{98, 98}, RED}});
    // Only the second box clips, so the green child of the third still fills its corner at (2,
    // 202).
    expectColors({{{10, 110}, GROUND}, {{90, 190}, GROUND}, {{50, 102}, BLUE}, {{50, 106}, GREEN}, {{2, 202}, GREEN}});
}

TEST_P(ScreenPainterTest, FadesAndTurnsASubtreeAsOne) {
    const View overflowing = View().size(150, 20).background(BLUE);
    show(ZStack{ZStack{overflowing}.size(100, 100).background(RED).opacity(0.5),
                ZStack{View().size(20, 20).background(GREEN)}.size(100, 100).marginTop(200).rotation(90)});
    // Half of red over a ground of 20 gives 255 / 2 + 10 = 137. Where blue covers red no red
    // shines through, as it would if each view faded by itself.
    expectColors({{{50, 50}, {137, 10, 10}}, {{50, 10}, {10, 10, 137}}, {{140, 10}, {10, 10, 137}}});
    // A quarter turn clockwise about the centre of the box takes its top left corner to the top
    // right.
    expectColors({{{90, 210}, GREEN}, {{10, 210}, GROUND}});
}

TEST_P(ScreenPainterTest, PicturesFillFitOrStretch) {
    QImage& flag = pictures["flag"] = QImage(300, 100, QImage::Format_RGB32);
    flag.fill(Qt::red);
    QPainter(&flag).fillRect(100, 0, 100, 100, Qt::green);
    const auto picture = [](ContentMode mode) { return Image("flag").size(90, 90).mode(mode); };

    show(VStack{picture(ContentMode::Fill).round(), picture(ContentMode::Fit),
                picture(ContentMode::Stretch).padding(0, 0, 10, 0)});
    // Fill scales the flag to 270 by 90 and shows the middle 90, which is all green.
    expectColors({{{5, 45}, GREEN}, {{5, 5}, GROUND}});
    // Fit scales it to 90 by 30, centred in its box from y = 120 to 150.
    expectColors({{{5, 135}, RED}, {{45, 135}, GREEN}, {{45, 110}, GROUND}});
    expectColors({{{5, 185}, RED}, {{45, 185}, GREEN}, {{45, 265}, GROUND}});
}

TEST_P(ScreenPainterTest, AHairlineIsSharpAndATextStaysInItsBox) {
    // The line is thinner than a pixel even at scale 3, where 0.3 makes 0.9, yet it must show in
    // full white.
    show(ZStack{View().size(100, 0.3).marginTop(100.4).background(WHITE), Label("■").font(80).size(80, 20)});
    expectColors({{{40, 10}, WHITE}, {{40, 24}, GROUND}, {{50, 100.4}, WHITE}, {{50, 99}, GROUND}});
}

TEST_P(ScreenPainterTest, SheetsDimWhatIsBehindAndDialogsDoNot) {
    show(View().fillParent().background(RED));
    show(View().size(20, 20).background(BLUE), Presentation::dialog());
    show(View().size(MatchParent, 50).background(GREEN), Presentation::sheet(200));
    constexpr Color DIMMED{102, 0, 0};
    // Behind the sheet 255 becomes 102 once. A dialog that dimmed too would make the page darker
    // than that. At (2, 402) the page shows past the rounded corner of the sheet.
    expectColors(
        {{{10, 10}, {0, 0, 102}}, {{150, 390}, DIMMED}, {{2, 402}, DIMMED}, {{2, 430}, GREEN}, {{2, 590}, GROUND}});
}

TEST_P(ScreenPainterTest, ThePullBarShowsOnALightSheet) {
    show(View().fillParent().background(WHITE), Presentation::sheet(200).withIndicator());
    expectColors({{{150, 408}, {196, 196, 196}}, {{150, 415}, WHITE}});
}

TEST_P(ScreenPainterTest, TheOverlayLiesOverTheKeyboardAndThatOverThePage) {
    TextInput input;
    show(ZStack{input}.fillParent().background(RED));
    shell.overlay().add(View().size(20, 20).gravity(Bottom).background(BLUE));
    input.focus();
    expectColors({{{10, 590}, BLUE}, {{150, 598}, {43, 43, 45}}, {{150, 200}, RED}});
}

}  // namespace
}  // namespace kovira::desktop
