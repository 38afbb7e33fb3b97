/*
 * Draws a phone's status bar, home indicator, keyboard and home screen from plain shapes and
 * captions. The functions at the end place the parts on the canvas, and the helpers draw them with
 * a painter whose origin is the corner of the part's box. The keyboard is first laid out as rows
 * of keys with relative widths, and only then measured against its area. Clock, battery and keys
 * go through `drawOnce` under a name made of what their look depends on, so anything new that
 * alters the look belongs in the name too.
 */
#include "desktop/paint/phone_chrome.h"

#include <QDateTime>
#include <algorithm>
#include <string>
#include <vector>

#include "desktop/paint/canvas.h"
#include "desktop/paint/fonts.h"
#include "desktop/paint/qt_types.h"

namespace kovira::desktop {
namespace {

constexpr Corners ROUND{UNBOUNDED, UNBOUNDED, UNBOUNDED, UNBOUNDED};
constexpr Color KEYBOARD_GROUND{43, 43, 45};
constexpr Color LETTER_KEY{106, 106, 108};
constexpr Color FUNCTION_KEY{70, 70, 72};
constexpr Color RETURN_KEY{10, 132, 255};
// Half of each gap is taken from either side of a key, so neighbours are a whole gap apart and the
// outer keys half a gap from the edge.
constexpr double KEY_GAP = 6;
constexpr double KEY_ROW_GAP = 10;

// Pen and brush stay changed afterwards, so whoever draws next has to set their own.
void drawRounded(QPainter& painter, const QRectF& box, double radius, Color color) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQt(color));
    painter.drawRoundedRect(box, radius, radius);
}

void drawCaption(QPainter& painter, const QString& text, QPointF centre, Font font, Color color = WHITE) {
    painter.setFont(toQt(font));
    painter.setPen(toQt(color));
    // The width is measured after the font is set, as it depends on it. `drawText` starts at the
    // left end of the baseline, so the point is moved left by half the width and down from the
    // middle to the baseline.
    const double width = QFontMetricsF(painter.font()).horizontalAdvance(text);
    painter.drawText(centre + QPointF(-width / 2, baselineBelowMiddle(font.size)), text);
}

void drawSignalAndBattery(QPainter& painter, Color ink) {
    for (int bar = 0; bar < 4; ++bar) {
        // The bars are 4.5, 7, 9.5 and 12 high and all stand on y = 13.
        const double height = 4.5 + 2.5 * bar;
        drawRounded(painter, {5.0 * bar, 13 - height, 3, height}, 1, ink);
    }
    // The charge is a fixed picture: a level 16 wide in an outline 23 wide, with the contact to
    // its right. It all ends at x = 53.5, within the 54 that the caller reserves.
    drawRounded(painter, {29, 3, 16, 8}, 2, ink);
    drawRounded(painter, {52, 5, 1.5, 4}, 1, ink.withAlpha(0.5));
    painter.setPen(toQt(ink.withAlpha(0.5)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(27.5, 1.5, 23, 11), 3.5, 3.5);
}

struct Key {
    QString caption;
    /// In letter keys.
    double width = 1;
    Color color = LETTER_KEY;
};

using KeyRow = std::vector<Key>;

// `before` is a copy that grows into the whole row: what it held, then a key one wide for each
// character, then `after`.
KeyRow keysFor(const QString& characters, KeyRow before = {}, const KeyRow& after = {}) {
    for (const QChar character : characters) {
        before.push_back({character});
    }
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

QString captionOf(ReturnKey key) {
    switch (key) {
        case ReturnKey::Next: return "下一项";
        case ReturnKey::Search: return "搜索";
        case ReturnKey::Send: return "发送";
        case ReturnKey::Done: break;
    }
    return "完成";
}

// All rows of a keyboard must add up to the same width, which is that of the first. For letters it
// is 10: 0.5 + 9 + 0.5 in the second row, 1.5 + 7 + 1.5 in the third, and 2.5 + 5 + 2.5 in the
// last.
std::vector<KeyRow> keyRows(KeyboardKind kind, ReturnKey returnKey) {
    if (kind == KeyboardKind::Number) {
        return {keysFor("123"), keysFor("456"), keysFor("789"),
                keysFor("0", {{"删除", 1, FUNCTION_KEY}}, {{captionOf(returnKey), 1, RETURN_KEY}})};
    }
    // An invisible key, which pushes the nine letters of the second row in by half a key.
    const Key indent{"", 0.5, CLEAR};
    return {keysFor("qwertyuiop"),
            keysFor("asdfghjkl", {indent}, {indent}),
            keysFor("zxcvbnm", {{"⇧", 1.5, FUNCTION_KEY}}, {{"删除", 1.5, FUNCTION_KEY}}),
            {{"123", 2.5, FUNCTION_KEY}, {"空格", 5}, {captionOf(returnKey), 2.5, RETURN_KEY}}};
}

void drawKeys(QPainter& painter, const std::vector<KeyRow>& rows, const QRectF& area) {
    const double rowHeight = area.height() / static_cast<double>(rows.size());
    // The number of keys in the first row serves as its width, so that row must not be empty and
    // may hold only keys one wide. An area 390 wide gives 39 for a letter and 130 for a digit.
    const double unit = area.width() / static_cast<double>(rows.front().size());
    QPointF next = area.topLeft();
    for (const KeyRow& row : rows) {
        for (const Key& key : row) {
            const QRectF cell(next, QSizeF(key.width * unit, rowHeight));
            const QRectF cap = cell.adjusted(KEY_GAP / 2, KEY_ROW_GAP / 2, -KEY_GAP / 2, -KEY_ROW_GAP / 2);
            drawRounded(painter, cap, 5, key.color);
            // Single characters are set larger than words.
            drawCaption(painter, key.caption, cap.center(), {key.caption.size() == 1 ? 22.0 : 16.0});
            next = cell.topRight();
        }
        next = {area.left(), next.y() + rowHeight};
    }
}

void drawAppIcons(QPainter& painter, Size screen) {
    constexpr int COLUMNS = 4;
    constexpr double SIDE = 60;
    constexpr double RADIUS = 14;
    // The space left over is shared by the gaps between the icons and at both edges: a screen 390
    // wide leaves 150 for five gaps of 30, so the icons start at 30, 120, 210 and 300.
    const double gap = (screen.width - COLUMNS * SIDE) / (COLUMNS + 1);
    const auto icon = [&](int column, double top) { return QRectF(gap + column * (SIDE + gap), top, SIDE, SIDE); };

    const QRectF own = icon(0, 80);
    drawRounded(painter, own, RADIUS, {255, 177, 203});
    drawCaption(painter, "K", own.center(), {32, FontWeight::Bold}, GROUND);
    drawCaption(painter, "Kovira", {own.center().x(), own.bottom() + 14}, {12});

    const QRectF dock(12, screen.height - 116, screen.width - 24, 92);
    drawRounded(painter, dock, 30, WHITE.withAlpha(0.12));
    for (int column = 0; column < COLUMNS; ++column) {
        // The first place in the upper row is taken by the app's own icon, while the dock gets all
        // four.
        if (column > 0) drawRounded(painter, icon(column, own.top()), RADIUS, WHITE.withAlpha(0.15));
        drawRounded(painter, icon(column, dock.center().y() - SIDE / 2), RADIUS, WHITE.withAlpha(0.15));
    }
}

}  // namespace

void paintSystemBars(Canvas& canvas, const Rect& screen, const Device& device, double secondsSinceEpoch) {
    // The ink depends on what the canvas already shows at that point, so the app has to be painted
    // before the bars.
    const auto inkAt = [&](Point point) { return canvas.isLightAt(point) ? BLACK : WHITE; };
    if (device.statusBarHeight > 0) {
        const double middle = device.statusBarHeight / 2;
        // One point in the middle decides for both ends of the bar, so clock and battery match.
        const Color ink = inkAt({screen.center().x, middle});
        const std::string shade = ink == BLACK ? "dark " : "light ";
        // Whole minutes keep the name the same for as long as the clock reads the same. At 125
        // seconds the minute is 2, and the time is made from second 120.
        const auto minute = static_cast<qint64>(secondsSinceEpoch / 60);
        canvas.drawOnce(shade + std::to_string(minute), {24, middle - 10, 56, 20}, [&](QPainter& painter) {
            const QString time = QDateTime::fromSecsSinceEpoch(minute * 60).toString(u"H:mm");
            drawCaption(painter, time, {28, 10}, {15, FontWeight::Bold}, ink);
        });
        canvas.drawOnce(shade + "battery", {screen.width - 78, middle - 7, 54, 14},
                        [&](QPainter& painter) { drawSignalAndBattery(painter, ink); });
    }
    if (device.homeIndicatorHeight > 0) {
        // The bar ends 8 above the lower edge. Only the screen's height is used for that, so the
        // screen must start at the top of the canvas.
        const Rect bar{screen.center().x - 67, screen.height - 13, 134, 5};
        canvas.fill(bar, inkAt(bar.center()).withAlpha(0.85), ROUND);
    }
}

void paintKeyboard(Canvas& canvas, const Rect& box, const Device& device, KeyboardKind kind, ReturnKey returnKey) {
    constexpr double TALLEST_KEYS = 232;
    // The ground fills the whole box, also below the keys where the home indicator lies.
    canvas.fill(box, KEYBOARD_GROUND);
    // The keys leave room for the home indicator and stop growing at 232. With an indicator of 34,
    // a box 260 high gives them 216, and one of 300 gives them 232.
    const Rect keys{box.x, box.y + KEY_ROW_GAP / 2, box.width,
                    std::min(TALLEST_KEYS, box.height - device.homeIndicatorHeight - KEY_ROW_GAP)};
    const std::string name =
        (kind == KeyboardKind::Number ? "digits " : "letters ") + captionOf(returnKey).toStdString();
    canvas.drawOnce(name, keys, [&](QPainter& painter) {
        drawKeys(painter, keyRows(kind, returnKey), {{0, 0}, toQt(keys.size())});
    });
}

void paintHomeScreen(Canvas& canvas, const Rect& screen) {
    canvas.fill(screen, Gradient{{38, 44, 92}, {126, 72, 118}});
    // The painter's origin is the canvas's own, and the icons are placed by the screen's size
    // alone, so the screen has to start there.
    canvas.draw({}, [&](QPainter& painter) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        drawAppIcons(painter, screen.size());
        const QPointF centre = toQt(screen.center());
        drawCaption(painter, "Kovira is in the background", centre, {19, FontWeight::Bold});
        drawCaption(painter, "Press F2 or click to return", centre + QPointF(0, 30), {15}, WHITE.withAlpha(0.7));
        painter.restore();
    });
}

}  // namespace kovira::desktop
