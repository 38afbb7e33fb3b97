/*
 * Turns SVG path text into a `QPainterPath` in one pass from left to right, with no list of tokens
 * in between. Each turn of the loop takes a command letter, or carries on with the last one, then
 * pulls the numbers that it needs off the front of the text. A fault clears one flag that stays
 * cleared; numbers then read as zero, and the half-built path is dropped at the end.
 */
#include "desktop/media/svga/path_text.h"

#include <QLineF>
#include <QTransform>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace kovira::desktop::svga {
namespace {

struct Arc {
    QPointF radii;
    double rotation = 0;
    bool isLarge = false;
    bool isClockwise = false;
    QPointF end;
};

void addArc(QPainterPath& path, const Arc& arc) {
    const QPointF start = path.currentPosition();
    if (start == arc.end) return;

    // In this space the ellipse is a circle, of radius 1 unless that is too small to span the two points.
    const QTransform fromCircle =
        QTransform().rotate(arc.rotation).scale(std::abs(arc.radii.x()), std::abs(arc.radii.y()));
    // A zero radius flattens the ellipse, and SVG asks for a straight line then.
    if (!fromCircle.isInvertible()) return path.lineTo(arc.end);
    const QLineF chord = fromCircle.inverted().map(QLineF(start, arc.end));
    const double halfChord = chord.length() / 2;
    // Radii of 5 with ends 20 apart give a half chord of 2, so the radius grows to 2 and `offset`
    // is 0. It also keeps the root below from being taken of a negative number.
    const double radius = std::max(1.0, halfChord);
    const double offset = std::sqrt(radius * radius - halfChord * halfChord);
    const double side = arc.isLarge == arc.isClockwise ? 1 : -1;
    const QPointF centre = chord.center() + QPointF(chord.dy(), -chord.dx()) / chord.length() * offset * side;

    // Qt's angles run anticlockwise.
    const QLineF toStart(centre, chord.p1());
    // `angleTo` gives 0 to 360 anticlockwise. For a small clockwise arc from 0,0 to 10,0 with
    // radii of 10 it gives 300, and less 360 that is 60 degrees the other way.
    const double sweep = toStart.angleTo(QLineF(centre, chord.p2())) - (arc.isClockwise ? 360 : 0);
    QPainterPath onCircle(chord.p1());
    onCircle.arcTo(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius, toStart.angle(), sweep);
    path.connectPath(fromCircle.map(onCircle));
}

class PathReader {
public:
    PathReader(std::string_view text, std::size_t mostElements, std::size_t& wordsLeft)
        : rest_(text), mostElements_(mostElements), wordsLeft_(wordsLeft) {
        // SVG fills by nonzero winding unless told otherwise, while a `QPainterPath` starts as
        // odd-even, which would leave holes where outlines wound the same way overlap.
        path_.setFillRule(Qt::WindingFill);
    }

    std::optional<QPainterPath> read() {
        while (isValid_ && skipSeparators()) {
            readCommand();
            draw();
            isValid_ = isValid_ && std::cmp_less_equal(path_.elementCount(), mostElements_);
        }
        return isValid_ ? std::optional(path_) : std::nullopt;
    }

private:
    /// Without a letter of its own, a command repeats the one before.
    void readCommand() {
        // Spent for a repeated command too: "L1 1 2 2" costs six words, not five.
        spendWord();
        const auto letter = static_cast<unsigned char>(rest_.front());
        if (std::isalpha(letter)) {
            command_ = static_cast<char>(std::toupper(letter));
            isRelative_ = command_ != rest_.front();
            rest_.remove_prefix(1);
        } else if (command_ == 'M') {
            command_ = 'L';
        } else if (command_ == 'Z') {
            // Z takes no numbers, so repeating it would never get past this text.
            isValid_ = false;
        }
    }

    void draw() {
        const QPointF here = path_.currentPosition();
        // Both are taken out here and only a curve of the same kind puts one back, so S after a
        // line finds none and mirrors `here` onto itself: its first control point is the current
        // point.
        const auto lastCubic = std::exchange(cubicControl_, std::nullopt);
        const auto lastQuadratic = std::exchange(quadraticControl_, std::nullopt);
        switch (command_) {
            case 'M': return path_.moveTo(point());
            case 'L': return path_.lineTo(point());
            case 'H': return path_.lineTo(origin().x() + number(), here.y());
            case 'V': return path_.lineTo(here.x(), origin().y() + number());
            case 'C': return drawCubic(point());
            case 'S': return drawCubic(2 * here - lastCubic.value_or(here));
            case 'Q': return drawQuadratic(point());
            case 'T': return drawQuadratic(2 * here - lastQuadratic.value_or(here));
            // Braces fix the order of these reads from left to right, which a call's parentheses
            // would not.
            case 'A': return addArc(path_, Arc{pair(), number(), flag(), flag(), point()});
            case 'Z': return path_.closeSubpath();
            default: isValid_ = false;
        }
    }

    void drawCubic(QPointF firstControl) {
        cubicControl_ = point();
        path_.cubicTo(firstControl, *cubicControl_, point());
    }

    void drawQuadratic(QPointF control) {
        quadraticControl_ = control;
        path_.quadTo(control, point());
    }

    /// False at the end of the text.
    bool skipSeparators() {
        // Plainly, for a text can be megabytes of them.
        const auto isSeparator = [](char c) { return c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n'; };
        std::size_t count = 0;
        while (count < rest_.size() && isSeparator(rest_[count])) {
            ++count;
        }
        rest_.remove_prefix(count);
        return !rest_.empty();
    }

    void spendWord() {
        isValid_ = isValid_ && wordsLeft_ > 0;
        if (isValid_) --wordsLeft_;
    }

    double number() {
        spendWord();
        if (skipSeparators() && rest_.front() == '+') rest_.remove_prefix(1);
        float value = 0;
        // `from_chars` takes no leading plus, hence the skip above, and stops where the number
        // ends, so "10-5" reads as 10 and then -5. It also accepts "inf" and "nan", which
        // `isfinite` refuses.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        rest_.remove_prefix(end - rest_.data());
        isValid_ = isValid_ && error == std::errc() && std::isfinite(value);
        return isValid_ ? value : 0;
    }

    /// One digit, which needs no separator after it.
    bool flag() {
        spendWord();
        // `number` would swallow the flags in "0110 10" as 110; here they are 0 and 1, and 10 10
        // is left for the end point.
        isValid_ = isValid_ && skipSeparators() && (rest_.front() == '0' || rest_.front() == '1');
        return isValid_ && std::exchange(rest_, rest_.substr(1)).front() == '1';
    }

    QPointF pair() { return {number(), number()}; }
    QPointF point() { return origin() + pair(); }
    QPointF origin() const { return isRelative_ ? path_.currentPosition() : QPointF(); }

    std::string_view rest_;
    std::size_t mostElements_;
    std::size_t& wordsLeft_;
    QPainterPath path_;
    char command_ = 0;
    bool isRelative_ = false;
    bool isValid_ = true;
    /// The last control point of the command before, which a smooth curve mirrors.
    std::optional<QPointF> cubicControl_;
    std::optional<QPointF> quadraticControl_;
};

}  // namespace

std::optional<QPainterPath> parsePathText(std::string_view text, std::size_t mostElements, std::size_t& wordsLeft) {
    return PathReader(text, mostElements, wordsLeft).read();
}

}  // namespace kovira::desktop::svga
