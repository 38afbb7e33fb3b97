/*
 * Shapes and wraps text with `QTextLayout`. Each request goes through `prepare`, which sets fonts
 * and options in magnified sizes; measuring and shaping then set a single line, while wrapping
 * swaps in its own text and wrap mode. Widths are divided by the magnification on the way out, but
 * glyph runs stay magnified for whoever paints them. The paragraph is held by reference and must
 * outlive the shaper.
 */
#include "desktop/paint/shaper.h"

#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "desktop/paint/fonts.h"

namespace kovira::desktop {
namespace {

// Makes halves and quarters whole: 13.5 becomes 54, and 12.25 becomes 49.
constexpr double FRACTIONAL_MAGNIFICATION = 4;

bool isFractional(double size) {
    return size != std::round(size);
}

/// Qt never breaks a line beside a quotation mark, as it cannot tell which way one faces. Of the corner brackets, which
/// are just as wide, it knows.
QString withQuotesAsBrackets(QString text) {
    // Each mark is swapped for one of equal length, so break positions and format ranges also fit
    // the original text.
    return text.replace(u'“', u'「').replace(u'”', u'」');
}

}  // namespace

Shaper::Shaper(const Paragraph& paragraph) : paragraph_(paragraph) {
    // One fractional span magnifies the whole paragraph, as all its lines share one factor. Spans
    // without a size count as 0, which is whole.
    if (isFractional(paragraph.font.size) ||
        std::ranges::any_of(paragraph.spans, [](const Span& span) { return isFractional(span.size.value_or(0)); })) {
        magnification_ = FRACTIONAL_MAGNIFICATION;
    }
}

ShapedLine Shaper::shape(const StyledText& text) const {
    // An empty line has no pieces but keeps the paragraph's font size, from which its height is
    // worked out.
    if (text.size() == 0) return {.fontSize = paragraph_.font.size};

    QTextLayout layout;
    QTextLine line = setOnOneLine(layout, text);
    // Puts the baseline at y 0, so that glyph runs can be drawn at a baseline anchor.
    line.setPosition({0, -line.ascent()});

    ShapedLine shaped{.width = line.naturalTextWidth() / magnification_};
    for (const auto& [span, start, length] : text.stretches()) {
        const double from = line.cursorToX(start) / magnification_;
        const double to = line.cursorToX(start + length) / magnification_;
        // In right-to-left text the start can lie right of the end: from 30 to 12 gives left 12
        // and width 18.
        shaped.pieces.push_back({span, std::min(from, to), std::abs(to - from), line.glyphRuns(start, length)});
        shaped.fontSize = std::max(shaped.fontSize, fontOf(span).size);
    }
    return shaped;
}

double Shaper::widthOf(const StyledText& text) const {
    QTextLayout layout;
    return setOnOneLine(layout, text).naturalTextWidth() / magnification_;
}

std::vector<qsizetype> Shaper::wrap(const StyledText& text, double width, std::size_t mostLines) const {
    QTextLayout layout;
    prepare(layout, text);
    // Has to follow `prepare`, which sets the text with its real quotation marks.
    layout.setText(withQuotesAsBrackets(text.text()));
    QTextOption option = layout.textOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    std::vector<qsizetype> ends;
    layout.beginLayout();
    while (ends.size() < mostLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width * magnification_);
        // Ends are exclusive and so also start the next line: 12 characters broken after 7 give 7
        // and 12.
        ends.push_back(line.textStart() + line.textLength());
    }
    layout.endLayout();
    return ends;
}

Font Shaper::fontOf(std::size_t span) const {
    const Span& own = paragraph_.spans[span];
    return {own.size.value_or(paragraph_.font.size), own.weight.value_or(paragraph_.font.weight)};
}

void Shaper::prepare(QTextLayout& layout, const StyledText& text) const {
    const auto magnified = [this](Font font) { return toQt(Font{font.size * magnification_, font.weight}); };

    QList<QTextLayout::FormatRange> formats;
    for (const auto& [span, start, length] : text.stretches()) {
        if (fontOf(span) == paragraph_.font) continue;
        QTextCharFormat format;
        format.setFont(magnified(fontOf(span)));
        formats.append({start, length, format});
    }

    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);

    layout.setText(text.text());
    layout.setFont(magnified(paragraph_.font));
    layout.setFormats(formats);
    layout.setTextOption(option);
    // Keeps the layout's details past `endLayout`, for `shape` to read positions and glyphs from.
    layout.setCacheEnabled(true);
}

QTextLine Shaper::setOnOneLine(QTextLayout& layout, const StyledText& text) const {
    prepare(layout, text);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // The line refers to `layout`, which is why the caller owns that and must keep it while using
    // the line.
    return line;
}

}  // namespace kovira::desktop
