/*
 * Breaks a paragraph into shaped lines no wider than a given width, and shortens the last one
 * allowed when text is left over. `breakLines` splits at line feeds and gives each piece to `add`,
 * which wraps it and has `shorten` cut what does not fit. The count of lines already in `lines_`
 * determines how many are left, so pieces must be added in order.
 */
#include "desktop/paint/line_breaker.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <limits>
#include <utility>

namespace kovira::desktop {
namespace {

/// Lets a text fit its own width after the sums of a layout have rounded that.
constexpr double SLACK = 0.02;

/// Where a text can be cut without splitting what the reader sees as one character, both ends included.
std::vector<qsizetype> characterBoundaries(const QString& text) {
    // The text's start is put in by hand, as the finder reports only what comes after it. An "e"
    // with a combining accent gives 0 and 2, so the two stay together.
    std::vector<qsizetype> boundaries{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0) {
        boundaries.push_back(finder.position());
    }
    return boundaries;
}

}  // namespace

LineBreaker::LineBreaker(const Paragraph& paragraph, const Shaper& shaper, double maxWidth)
    : paragraph_(paragraph), shaper_(shaper), width_(std::max(0.0, maxWidth) + SLACK) {}

// Moves the lines out, so a breaker serves once.
std::vector<ShapedLine> LineBreaker::breakLines() && {
    const StyledText text(paragraph_.spans);
    const qsizetype visibleEnd = text.withoutTrailingSpace().size();
    // `<=` gives an empty text one line, and a text that ends in a line feed an empty last one.
    for (qsizetype start = 0; start <= text.size() && linesLeft() > 0;) {
        const qsizetype lineFeed = text.text().indexOf(u'\n', start);
        const qsizetype end = lineFeed < 0 ? text.size() : lineFeed;
        // Trailing space does not count as something that follows, so it causes no ellipsis.
        add(text.slice(start, end), end < visibleEnd);
        start = end + 1;
    }
    return std::move(lines_);
}

void LineBreaker::add(const StyledText& text, bool isFollowed) {
    // Asked anew each time, because `linesLeft` falls as lines are added.
    const auto hidesWhatFollows = [&] { return isFollowed && linesLeft() == 1; };
    if (ShapedLine whole = shaper_.shape(text); whole.width <= width_ && !hidesWhatFollows()) {
        lines_.push_back(std::move(whole));
        return;
    }

    qsizetype start = 0;
    // One line is held back for the rest, which may need shortening. The subtraction relies on
    // `breakLines` calling only while a line is left.
    for (const qsizetype end : shaper_.wrap(text, width_, linesLeft() - 1)) {
        lines_.push_back(shaper_.shape(text.slice(start, end).withoutTrailingSpace()));
        start = end;
        if (start == text.size()) return;
    }

    StyledText last = text.from(start).withoutTrailingSpace();
    if (hidesWhatFollows()) {
        // What is hidden comes after this line, so even a middle ellipsis moves to the end. With
        // one line allowed, "ab\ncd" becomes "ab..." although "ab" itself fits.
        last = shorten(last, paragraph_.ellipsis == Ellipsis::None ? Ellipsis::None : Ellipsis::Tail);
    } else if (shaper_.widthOf(last) > width_) {
        last = shorten(last, paragraph_.ellipsis);
    }
    lines_.push_back(shaper_.shape(last));
}

StyledText LineBreaker::shorten(const StyledText& text, Ellipsis ellipsis) const {
    const std::vector<qsizetype> cuts = characterBoundaries(text.text());
    const std::size_t characters = cuts.size() - 1;
    // The typeface's own ellipsis is the Chinese one, which floats at half height.
    const QString mark = ellipsis == Ellipsis::None ? QString() : QStringLiteral("...");

    // For a middle ellipsis, five characters are kept as three before the mark and two after it.
    // The mark takes the style of the character it follows.
    const auto keeping = [&](std::size_t count) {
        const std::size_t atEnd = ellipsis == Ellipsis::Middle ? count / 2 : 0;
        const StyledText head = text.slice(0, cuts[count - atEnd]).withoutTrailingSpace();
        const std::size_t span = head.size() > 0 ? head.spanAt(head.size() - 1) : 0;
        return head + StyledText(mark, span) + text.from(cuts[characters - atEnd]);
    };

    // A binary search in which `fits` stays below `tooMany`. Neither starting value is measured:
    // keeping none is the fallback even if the mark alone is too wide, and `characters + 1` lets
    // the whole text be tried with its mark.
    std::size_t fits = 0;
    std::size_t tooMany = characters + 1;
    while (tooMany - fits > 1) {
        const std::size_t count = (fits + tooMany) / 2;
        (shaper_.widthOf(keeping(count)) <= width_ ? fits : tooMany) = count;
    }
    return keeping(fits);
}

// A limit of zero or less means no limit.
std::size_t LineBreaker::linesLeft() const {
    if (paragraph_.maxLines <= 0) return std::numeric_limits<std::size_t>::max();
    return static_cast<std::size_t>(paragraph_.maxLines) - lines_.size();
}

}  // namespace kovira::desktop
