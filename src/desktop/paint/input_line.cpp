/*
 * Sets an input's text on one unwrapped line, finds how far it must scroll to show the caret, and
 * paints it with its selection and caret. The constructor does all the measuring; the other
 * methods only read the finished line. Positions are those of the shown text, in which the
 * composition stands at the cursor. `editing` is kept as a pointer, so it must outlive this
 * object, and without it there is neither scrolling nor a caret.
 */
#include "desktop/paint/input_line.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "desktop/paint/fonts.h"
#include "desktop/paint/qt_types.h"

namespace kovira::desktop {
namespace {

constexpr double CARET_WIDTH = 2;
constexpr double SELECTION_OPACITY = 0.35;

}  // namespace

InputLine::InputLine(const InputNode& input, const Editing* editing)
    : options_(input.options()), editing_(editing), box_(input.bounds().inset(input.layout().padding)) {
    QString text = QString::fromStdString(input.text());
    // The cursor may lie beyond the end of the text, where an insertion would pad the gap with
    // spaces.
    if (editing) text.insert(std::min<qsizetype>(editing->cursor, text.size()), editing->composition);
    showsPlaceholder_ = text.isEmpty();

    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    const QFont font = toQt(options_.font);
    // A placeholder longer than the field ends in an ellipsis rather than at the field's edge.
    const auto placeholder = [&] {
        return QFontMetricsF(font).elidedText(QString::fromStdString(options_.placeholder), Qt::ElideRight,
                                              std::max(0.0, box_.width - CARET_WIDTH));
    };
    layout_.setText(showsPlaceholder_ ? placeholder() : text);
    layout_.setFont(font);
    layout_.setTextOption(option);
    layout_.beginLayout();
    line_ = layout_.createLine();
    layout_.endLayout();

    // Leaves space for a caret behind the last character.
    const double room = std::max(0.0, box_.width - CARET_WIDTH);
    const double spare = room - line_.naturalTextWidth();
    if (editing && spare < 0) {
        const double caretX = line_.cursorToX(caretPosition());
        // The inner clamp moves the old scroll just far enough to show the caret, the outer one
        // leaves no gap behind the text's end. With room for 98, a text of 300, the caret at 150
        // and no scroll before, the result is 52.
        scroll_ = std::clamp(std::clamp(editing->scroll, caretX - room, caretX), 0.0, -spare);
    }
    left_ = box_.x + indent(options_.alignment, std::max(0.0, spare)) - scroll_;
}

Rect InputLine::caret() const {
    Rect caret = stretch(caretPosition(), caretPosition());
    caret.width = CARET_WIDTH;
    return caret;
}

int InputLine::positionAt(double x) const {
    // A placeholder's characters are not part of the text, so a click on it means the start.
    return showsPlaceholder_ ? 0 : line_.xToCursor(x - left_);
}

void InputLine::paint(QPainter& painter) const {
    const double baseline = box_.center().y + baselineBelowMiddle(options_.font.size);
    painter.setPen(toQt(showsPlaceholder_ ? options_.placeholderColor : options_.color));
    line_.draw(&painter, {left_, baseline - line_.ascent()});
    if (!editing_) return;

    // The names bind by order, so they must follow the members of `Editing`.
    const auto& [cursor, anchor, composition, compositionCursor, scroll, showsCaret] = *editing_;
    if (!composition.isEmpty()) {
        const Rect composed = stretch(cursor, cursor + static_cast<int>(composition.size()));
        painter.fillRect(QRectF(composed.x, composed.bottom() - 1, composed.width, 1), toQt(options_.cursorColor));
    }
    // A selection takes the place of the caret, and is translucent because it goes over the text
    // already drawn.
    if (anchor != cursor) {
        painter.fillRect(toQt(stretch(anchor, cursor)), toQt(options_.cursorColor.withAlpha(SELECTION_OPACITY)));
    } else if (showsCaret) {
        painter.fillRect(toQt(caret()), toQt(options_.cursorColor));
    }
}

// The anchor can lie on either side of the cursor, hence the minimum and the absolute value.
Rect InputLine::stretch(int from, int to) const {
    const double start = line_.cursorToX(from);
    const double end = line_.cursorToX(to);
    const double height = lineHeight(options_.font.size);
    return {left_ + std::min(start, end), box_.center().y - height / 2, std::abs(end - start), height};
}

// With the cursor at 3 and the composition's own at 2, the caret is at 5.
int InputLine::caretPosition() const {
    return editing_ && !showsPlaceholder_ ? editing_->cursor + editing_->compositionCursor : 0;
}

}  // namespace kovira::desktop
