#include "host/view/text_input.h"

#include "host/view/input_node.h"

namespace kovira {
namespace {

InputNode& nodeOf(const ViewHandle& view) {
    return static_cast<InputNode&>(view.node());
}

}  // namespace

TextInput::TextInput() : Styled(std::make_shared<InputNode>()) {}

const std::string& TextInput::text() const {
    return nodeOf(*this).text();
}

TextInput& TextInput::text(std::string_view value) {
    nodeOf(*this).setText(value);
    return *this;
}

TextInput& TextInput::placeholder(std::string_view value) {
    nodeOf(*this).changeOptions().placeholder = value;
    return *this;
}

TextInput& TextInput::placeholderColor(Color value) {
    nodeOf(*this).changeOptions().placeholderColor = value;
    return *this;
}

TextInput& TextInput::font(double size) {
    nodeOf(*this).changeOptions().font.size = size;
    return *this;
}

TextInput& TextInput::font(Font value) {
    nodeOf(*this).changeOptions().font = value;
    return *this;
}

TextInput& TextInput::color(Color value) {
    nodeOf(*this).changeOptions().color = value;
    return *this;
}

TextInput& TextInput::cursorColor(Color value) {
    nodeOf(*this).changeOptions().cursorColor = value;
    return *this;
}

TextInput& TextInput::align(Gravity value) {
    nodeOf(*this).changeOptions().alignment = value;
    return *this;
}

TextInput& TextInput::maxLength(int characters) {
    nodeOf(*this).setMaxLength(characters);
    return *this;
}

TextInput& TextInput::keyboard(KeyboardKind value) {
    nodeOf(*this).changeOptions().keyboard = value;
    return *this;
}

TextInput& TextInput::returnKey(ReturnKey value) {
    nodeOf(*this).changeOptions().returnKey = value;
    return *this;
}

TextInput& TextInput::onChange(std::function<void(const std::string& text)> handler) {
    nodeOf(*this).changeCallbacks().change = std::move(handler);
    return *this;
}

TextInput& TextInput::onReturn(std::function<void()> handler) {
    nodeOf(*this).changeCallbacks().returnPressed = std::move(handler);
    return *this;
}

TextInput& TextInput::onFocusChange(std::function<void(bool focused)> handler) {
    nodeOf(*this).changeCallbacks().focusChange = std::move(handler);
    return *this;
}

void TextInput::focus() {
    nodeOf(*this).focus();
}

void TextInput::unfocus() {
    nodeOf(*this).unfocus();
}

bool TextInput::hasFocus() const {
    return nodeOf(*this).hasFocus();
}

}  // namespace kovira
