/*
 * Keeps a text and, in a parallel list, the span index of each UTF-16 unit. Cutting and joining
 * treat both lists alike, so they stay equally long.
 */
#include "desktop/paint/styled_text.h"

#include <utility>

namespace kovira::desktop {

StyledText::StyledText(const std::vector<Span>& spans) {
    QChar previous;
    for (std::size_t span = 0; span < spans.size(); ++span) {
        for (const QChar character : QString::fromStdString(spans[span].text)) {
            // Skips the feed of a CR LF pair, whose CR has already become one. `previous` carries
            // over from span to span, so a pair split between two counts once, for the first.
            if (std::exchange(previous, character) == u'\r' && character == u'\n') continue;
            const bool isBreak =
                character == u'\r' || character == QChar::LineSeparator || character == QChar::ParagraphSeparator;
            text_ += isBreak ? QChar(u'\n') : character;
            spans_ += span;
        }
    }
    // One for one, or the span list would no longer match.
    text_.replace(u'\t', u' ');
}

StyledText::StyledText(const QString& text, std::size_t span) : text_(text), spans_(text.size(), span) {}

StyledText::StyledText(QString text, QList<std::size_t> spans) : text_(std::move(text)), spans_(std::move(spans)) {}

std::vector<StyledText::Stretch> StyledText::stretches() const {
    std::vector<Stretch> result;
    for (int position = 0; position < size(); ++position) {
        // A span that returns gets a new stretch: spans 0 0 1 0 give three, of lengths 2, 1 and 1.
        if (result.empty() || result.back().span != spans_[position]) result.push_back({spans_[position], position, 0});
        ++result.back().length;
    }
    return result;
}

StyledText StyledText::slice(qsizetype start, qsizetype end) const {
    return {text_.mid(start, end - start), spans_.mid(start, end - start)};
}

StyledText StyledText::withoutTrailingSpace() const {
    qsizetype end = size();
    // Line feeds count as space too, and a text of nothing else ends up empty.
    while (end > 0 && text_[end - 1].isSpace()) {
        --end;
    }
    return slice(0, end);
}

StyledText StyledText::operator+(const StyledText& other) const {
    return {text_ + other.text_, spans_ + other.spans_};
}

}  // namespace kovira::desktop
