#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/view/paragraph.h"
#include "host/view/view.h"

namespace kovira {

/// Text: white, on one line and cut at the tail unless told otherwise, and always centred vertically in its box.
class Label : public Styled<Label> {
public:
    Label();
    explicit Label(std::string_view text);

    Label& text(std::string_view value);
    /// Rich text, in place of the plain one.
    Label& spans(std::vector<Span> value);
    std::string text() const;

    Label& font(double size);
    Label& font(Font value);
    Label& medium();
    Label& bold(bool value = true);
    Label& color(Color value);
    /// At most so many lines; 0 for as many as it takes.
    Label& lines(int count);
    Label& ellipsis(Ellipsis value);
    /// Keeps only the lines that fit the height that its parent gives it, the last cut with its ellipsis, and always
    /// one: for a text in a box of fixed size, which a long text must not run out of.
    Label& cutToRoom(bool value = true);
    Label& lineSpacing(double points);
    /// `Left`, `Center` or `Right`.
    Label& align(Gravity value);
};

}  // namespace kovira
