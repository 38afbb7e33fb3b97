#pragma once

#include <QList>
#include <QString>
#include <cstddef>
#include <vector>

#include "host/view/paragraph.h"

namespace kovira::desktop {

/// A text in which each character knows the span that it came from, however the text is cut and joined.
class StyledText {
public:
    /// The neighbouring characters of one span.
    struct Stretch {
        std::size_t span;
        int start;
        int length;
    };

    /// Every kind of line break becomes one line feed.
    explicit StyledText(const std::vector<Span>& spans);
    StyledText(const QString& text, std::size_t span);

    const QString& text() const { return text_; }
    qsizetype size() const { return text_.size(); }
    std::size_t spanAt(qsizetype position) const { return spans_[position]; }
    std::vector<Stretch> stretches() const;

    StyledText slice(qsizetype start, qsizetype end) const;
    StyledText from(qsizetype start) const { return slice(start, size()); }
    StyledText withoutTrailingSpace() const;
    StyledText operator+(const StyledText& other) const;

private:
    StyledText(QString text, QList<std::size_t> spans);

    QString text_;
    QList<std::size_t> spans_;
};

}  // namespace kovira::desktop
