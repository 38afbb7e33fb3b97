#pragma once

#include <memory>
#include <string>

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

private:
    Paragraph paragraph_;
    Color color_ = WHITE;
    std::shared_ptr<const TextLayout> textLayout_;
};

}  // namespace kovira
