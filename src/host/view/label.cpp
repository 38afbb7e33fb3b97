#include "host/view/label.h"

#include "host/view/label_node.h"

namespace kovira {
namespace {

LabelNode& nodeOf(const ViewHandle& view) {
    return static_cast<LabelNode&>(view.node());
}

}  // namespace

Label::Label() : Styled(std::make_shared<LabelNode>()) {}

Label::Label(std::string_view text) : Label() {
    nodeOf(*this).setText(text);
}

std::string Label::text() const {
    return nodeOf(*this).text();
}

Label& Label::text(std::string_view value) {
    nodeOf(*this).setText(value);
    return *this;
}

Label& Label::spans(std::vector<Span> value) {
    nodeOf(*this).setSpans(std::move(value));
    return *this;
}

Label& Label::font(double size) {
    return font(Font{size, nodeOf(*this).paragraph().font.weight});
}

Label& Label::font(Font value) {
    nodeOf(*this).setFormat(&Paragraph::font, value);
    return *this;
}

Label& Label::medium() {
    return font(Font{nodeOf(*this).paragraph().font.size, FontWeight::Medium});
}

Label& Label::bold(bool value) {
    return font(Font{nodeOf(*this).paragraph().font.size, value ? FontWeight::Bold : FontWeight::Regular});
}

Label& Label::color(Color value) {
    nodeOf(*this).setColor(value);
    return *this;
}

Label& Label::lines(int count) {
    nodeOf(*this).setFormat(&Paragraph::maxLines, count);
    return *this;
}

Label& Label::cutToRoom(bool value) {
    nodeOf(*this).setCutToRoom(value);
    return *this;
}

Label& Label::ellipsis(Ellipsis value) {
    nodeOf(*this).setFormat(&Paragraph::ellipsis, value);
    return *this;
}

Label& Label::lineSpacing(double points) {
    nodeOf(*this).setFormat(&Paragraph::lineSpacing, points);
    return *this;
}

Label& Label::align(Gravity value) {
    nodeOf(*this).setFormat(&Paragraph::alignment, value);
    return *this;
}

}  // namespace kovira
