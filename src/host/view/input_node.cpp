#include "host/view/input_node.h"

#include <algorithm>
#include <utility>

#include "host/value/text.h"
#include "host/view/stage.h"
#include "host/view/text_engine.h"

namespace kovira {
namespace {

/// Room for the cursor behind the last character.
constexpr double CURSOR_WIDTH = 2;

bool canType(KeyboardKind keyboard, char byte) {
    if (keyboard == KeyboardKind::Number) return byte >= '0' && byte <= '9';
    return byte != '\n' && byte != '\r';
}

}  // namespace

bool InputNode::hasFocus() const {
    return stage() && stage()->focusedInput() == this;
}

void InputNode::edit(std::string_view text) {
    setText(text);
}

void InputNode::pressReturn() {
    // Left to itself, "done" puts the keyboard away.
    if (!callbacks_.returnPressed && options_.returnKey == ReturnKey::Done) return unfocus();
    runCallback(callbacks_.returnPressed);
}

void InputNode::focusChanged(bool focused) {
    invalidatePaint();
    if (callbacks_.focusChange) runCallback(std::bind_front(callbacks_.focusChange, focused));
}

InputNode::Options& InputNode::changeOptions() {
    invalidateLayout();
    return options_;
}

void InputNode::setMaxLength(int characters) {
    changeOptions().maxLength = characters;
    setText(text_);
}

void InputNode::setText(std::string_view text) {
    // Else stray bytes would count as no characters, and slip past the length cap.
    std::string valid = validUtf8(text);
    // A text from code too: the field shows one line, and hands on what it shows.
    std::erase_if(valid, [this](char byte) { return !canType(options_.keyboard, byte); });
    if (options_.maxLength > 0) valid = firstCharacters(valid, options_.maxLength);
    if (valid == text_) return;
    text_ = std::move(valid);
    invalidateLayout();
    if (callbacks_.change) runCallback(std::bind_front(callbacks_.change, text_));
}

void InputNode::focus() {
    awaitsFocus_ = !stage();
    if (stage()) stage()->setFocus(this);
}

void InputNode::unfocus() {
    awaitsFocus_ = false;
    if (hasFocus()) stage()->setFocus(nullptr);
}

void InputNode::dropCallbacks() {
    Node::dropCallbacks();
    callbacks_ = {};
}

Size InputNode::measureContent(Constraint width, Constraint /*height*/) {
    if (!stage()) return {};
    const Paragraph shown{.spans = {Span{.text = text_.empty() ? options_.placeholder : text_}}, .font = options_.font};
    const Size line = stage()->textEngine().layOut(shown, UNBOUNDED)->size();
    return {std::min(line.width + CURSOR_WIDTH, width.size), line.height};
}

void InputNode::enteredStage() {
    invalidateLayout();
    if (awaitsFocus_) focus();
}

}  // namespace kovira
