#include "host/view/image_node.h"

#include <algorithm>
#include <utility>

#include "host/shell/scheduler.h"
#include "host/view/stage.h"

namespace kovira {

const Picture* ImageNode::picture() const {
    return main_.picture ? main_.picture.get() : placeholder_.picture.get();
}

void ImageNode::setUrl(std::string_view url) {
    owesReport_ = true;
    assign(main_, url);
    reportSoon();
}

void ImageNode::setPlaceholder(std::string_view url) {
    assign(placeholder_, url);
}

void ImageNode::setMode(ContentMode mode) {
    mode_ = mode;
    invalidatePaint();
}

void ImageNode::setLoadHandler(std::function<void(bool loaded)> handler) {
    onLoad_ = std::move(handler);
    reportSoon();
}

void ImageNode::dropCallbacks() {
    Node::dropCallbacks();
    onLoad_ = nullptr;
}

Size ImageNode::measureContent(Constraint width, Constraint height) {
    const Size natural = picture() ? picture()->size() : Size();
    if (natural.width <= 0 || natural.height <= 0) return {};

    if (width.isExact) return {width.size, width.size * natural.height / natural.width};
    if (height.isExact) return {height.size * natural.width / natural.height, height.size};
    const double scale = std::min({1.0, width.size / natural.width, height.size / natural.height});
    return {natural.width * scale, natural.height * scale};
}

void ImageNode::enteredStage() {
    load(main_);
    load(placeholder_);
    reportSoon();
}

void ImageNode::leavingStage() {
    for (Slot* slot : {&main_, &placeholder_}) {
        if (slot->state != Slot::State::Loading) continue;
        slot->load.reset();
        slot->state = Slot::State::Idle;
    }
}

void ImageNode::assign(Slot& slot, std::string_view url) {
    const bool hasFailed = slot.state == Slot::State::Settled && !slot.picture;
    if (url == slot.url && !hasFailed) return;

    const bool hadPicture = slot.picture != nullptr;
    slot = {.url = std::string(url)};
    if (hadPicture) pictureChanged();
    load(slot);
}

void ImageNode::load(Slot& slot) {
    if (!stage() || slot.url.empty() || slot.state != Slot::State::Idle) return;
    if (auto cached = stage()->pictures().cached(slot.url)) return settle(slot, std::move(cached));

    slot.state = Slot::State::Loading;
    // Only while the slot holds its load, which a new address, leaving the stage and this node's end all drop.
    slot.load = stage()->pictures().load(slot.url, [this, &slot](auto picture) {
        settle(slot, std::move(picture));
        report();
    });
}

void ImageNode::settle(Slot& slot, std::shared_ptr<const Picture> picture) {
    slot.picture = std::move(picture);
    slot.state = Slot::State::Settled;
    if (slot.picture) pictureChanged();
}

void ImageNode::pictureChanged() {
    if (layout().width.kind == Length::Kind::Points && layout().height.kind == Length::Kind::Points) {
        invalidatePaint();
    } else {
        invalidateLayout();
    }
}

bool ImageNode::canReport() const {
    return owesReport_ && onLoad_ && stage() && main_.state == Slot::State::Settled;
}

/// A picture that was at hand is reported later too, so that a page sees one order of events.
void ImageNode::reportSoon() {
    if (!canReport()) return;
    stage()->scheduler().post([this, weak = weak_from_this()] {
        if (const auto alive = weak.lock()) report();
    });
}

void ImageNode::report() {
    if (!canReport()) return;
    owesReport_ = false;
    runCallback(std::bind_front(onLoad_, main_.picture != nullptr));
}

}  // namespace kovira
