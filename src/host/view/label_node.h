#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/view/node.h"
#include "host/view/text_engine.h"

namespace kovira {

class LabelNode final : public Node {
public:
    Content content() const override { return Content::Label; }

    const Paragraph& paragraph() const { return paragraph_; }
    /// The spans' texts, joined.
    std::string text() const;
    /// Of the spans that name no colour.
    Color color() const { return color_; }

    /// The lines as last arranged; none before that.
    const TextLayout* textLayout() const { return textLayout_.get(); }
    /// Where the lines' box stands in the node.
    Point textOrigin() const;

    /// The tappable span under a point of the node's own, if any.
    std::optional<std::size_t> tappableSpanAt(Point point) const;

    void setText(std::string_view text);
    void setSpans(std::vector<Span> spans);
    void setColor(Color color);
    /// Sets one of the paragraph's other fields.
    template <class Field>
    void setFormat(Field Paragraph::*field, Field value) {
        if (std::exchange(paragraph_.*field, value) != value) reshape();
    }

    /// Keeps only the lines that fit the height that it is given, the last cut with its ellipsis, and always one.
    void setCutToRoom(bool value);

    void dropCallbacks() override;

protected:
    Size measureContent(Constraint width, Constraint height) override;
    void arrangeContent(const Rect& box) override;
    void enteredStage() override;

private:
    /// Lines, and the width that they were broken for.
    struct Lines {
        bool holdAt(double width) const;

        std::shared_ptr<const TextLayout> layout;
        double maxWidth = 0;
    };

    void reshape();
    const Lines& linesFor(double width);
    /// The lines for the width, as many as fit the height when the label is cut to its room.
    std::shared_ptr<const TextLayout> linesWithin(double width, double height);

    Paragraph paragraph_{.spans = {Span()}};
    Color color_ = WHITE;
    /// The latest last.
    std::vector<Lines> prepared_;
    std::shared_ptr<const TextLayout> textLayout_;
    bool cutsToRoom_ = false;
    /// The lines last cut to a room, and the room.
    struct Cut {
        bool holdAt(Size other) const;

        Size room;
        std::shared_ptr<const TextLayout> layout;
    };
    std::optional<Cut> cut_;
};

}  // namespace kovira
