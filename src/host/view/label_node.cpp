#include "host/view/label_node.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "host/view/layout.h"
#include "host/view/stage.h"

namespace kovira {
namespace {

/// A label that had to shrink is asked for both its natural and its shrunk width.
constexpr std::size_t KEPT_LAYOUTS = 2;

/// Text widths are whole numbers of steps, so that no rounding error in a parent's sums breaks a line that just fits.
constexpr double STEPS_PER_POINT = 64;

double roundedUp(double width) {
    return std::ceil(width * STEPS_PER_POINT) / STEPS_PER_POINT;
}

double roundedDown(double width) {
    return std::floor((width + layout::TOLERANCE) * STEPS_PER_POINT) / STEPS_PER_POINT;
}

bool looksTheSame(const Span& a, const Span& b) {
    const auto looks = [](const Span& span) {
        return std::tie(span.text, span.color, span.size, span.weight, span.underline);
    };
    return looks(a) == looks(b);
}

}  // namespace

std::string LabelNode::text() const {
    std::string joined;
    for (const Span& span : paragraph_.spans) {
        joined += span.text;
    }
    return joined;
}

Point LabelNode::textOrigin() const {
    const Rect box = bounds().inset(layout().padding);
    const Size lines = textLayout_ ? textLayout_->size() : Size();
    const double slack = std::max(0.0, box.width - lines.width);
    return {box.x + layout::alignedOffset(Axis::Horizontal, paragraph_.alignment, slack),
            box.y + (box.height - lines.height) / 2};
}

std::optional<std::size_t> LabelNode::tappableSpanAt(Point point) const {
    if (!textLayout_) return std::nullopt;
    const auto isHit = [inText = point - textOrigin()](const Rect& box) { return box.contains(inText); };
    for (std::size_t span = 0; span < paragraph_.spans.size(); ++span) {
        if (paragraph_.spans[span].onTap && std::ranges::any_of(textLayout_->spanBoxes(span), isHit)) return span;
    }
    return std::nullopt;
}

void LabelNode::setText(std::string_view text) {
    setSpans({Span{.text = std::string(text)}});
}

void LabelNode::setSpans(std::vector<Span> spans) {
    const bool keepsShape = std::ranges::equal(spans, paragraph_.spans, looksTheSame);
    paragraph_.spans = std::move(spans);
    if (!keepsShape) reshape();
}

void LabelNode::setColor(Color color) {
    color_ = color;
    invalidatePaint();
}

void LabelNode::dropCallbacks() {
    Node::dropCallbacks();
    for (Span& span : paragraph_.spans) {
        span.onTap = nullptr;
    }
}

Size LabelNode::measureContent(Constraint width, Constraint height) {
    if (!stage()) return {};
    const Size lines = linesWithin(width.size, height.size)->size();
    return {std::min(roundedUp(lines.width), width.size), lines.height};
}

void LabelNode::arrangeContent(const Rect& box) {
    if (stage()) textLayout_ = linesWithin(box.width, box.height);
}

void LabelNode::enteredStage() {
    // Whatever was measured off stage was measured without the text.
    if (!textLayout_) invalidateLayout();
}

void LabelNode::setCutToRoom(bool value) {
    if (std::exchange(cutsToRoom_, value) != value) reshape();
}

void LabelNode::reshape() {
    cut_.reset();
    prepared_.clear();
    textLayout_.reset();
    invalidateLayout();
}

bool LabelNode::Lines::holdAt(double width) const {
    return width == maxWidth || (width < maxWidth && width >= layout->size().width);
}

const LabelNode::Lines& LabelNode::linesFor(double width) {
    width = roundedDown(width);
    const auto known = std::ranges::find_if(prepared_, [width](const Lines& lines) { return lines.holdAt(width); });
    if (known != prepared_.end()) return *known;

    if (prepared_.size() == KEPT_LAYOUTS) prepared_.erase(prepared_.begin());
    TextEngine& engine = stage()->textEngine();
    // Squeezed to nothing, a label keeps one empty line, and does not grow a line for each character.
    const Paragraph blank{.spans = std::vector<Span>(paragraph_.spans.size()), .font = paragraph_.font};
    prepared_.push_back({engine.layOut(width > 0 ? paragraph_ : blank, width), width});
    return prepared_.back();
}

bool LabelNode::Cut::holdAt(Size other) const {
    // The lines that fit a room fit a lower one that they still fit, and there no more do; a label arranged at the
    // height that it was measured to keeps them. Where not even one fits, one is kept at any lower height too.
    const double height = layout->size().height;
    return other.width == room.width && other.height <= room.height &&
           (height <= other.height + layout::TOLERANCE || height > room.height + layout::TOLERANCE);
}

std::shared_ptr<const TextLayout> LabelNode::linesWithin(double width, double height) {
    std::shared_ptr<const TextLayout> whole = linesFor(width).layout;
    const Size room{roundedDown(width), height};
    if (!cutsToRoom_ || room.width <= 0 || whole->size().height <= height + layout::TOLERANCE) return whole;
    if (cut_ && cut_->holdAt(room)) return cut_->layout;

    // The most lines that fit, found by adding one at a time: a label is cut only where a long text meets its room.
    Paragraph capped = paragraph_;
    std::shared_ptr<const TextLayout> fitting;
    for (int count = 1; paragraph_.maxLines == 0 || count < paragraph_.maxLines; ++count) {
        capped.maxLines = count;
        std::shared_ptr<const TextLayout> lines = stage()->textEngine().layOut(capped, room.width);
        if (fitting && lines->size().height > height + layout::TOLERANCE) break;
        const bool holdsEverything = lines->size().height >= whole->size().height;
        fitting = std::move(lines);
        if (holdsEverything) break;
    }
    // A label of one line has nothing to give.
    if (!fitting) fitting = whole;
    cut_ = Cut{room, fitting};
    return fitting;
}

}  // namespace kovira
