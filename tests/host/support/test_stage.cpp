#include "host/support/test_stage.h"

#include <stdexcept>
#include <utility>

#include "host/view/input_node.h"

namespace kovira {

TestStage::TestStage(Size size, Platform platform) : size_(size), platform_(platform) {
    scheduler_.onTaskDone([this] { layOut(); });
    root_.node().setStage(this);
}

TestStage::~TestStage() {
    for (const auto& weak : enrolled_) {
        if (const auto node = weak.lock()) node->dropCallbacks();
    }
    root_.node().setStage(nullptr);
}

void TestStage::show(const ViewHandle& view) {
    root_.add(view);
    layOut();
}

void TestStage::layOut() {
    constexpr int MOST_PASSES = 20;
    for (int pass = 0; std::exchange(needsLayout_, false); ++pass) {
        if (pass == MOST_PASSES) throw std::logic_error("The layout does not settle");
        root_.node().arrange({0, 0, size_.width, size_.height});
    }
}

void TestStage::tap(Point point) {
    finger_.press(root_.node(), point);
    finger_.release(point);
    layOut();
}

Context& TestStage::context() {
    throw std::logic_error("A test stage has no page");
}

void TestStage::run(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        errors_.emplace_back(error.what());
    }
}

void TestStage::enrol(Node& node) {
    enrolled_.push_back(node.weak_from_this());
}

void TestStage::setFocus(InputNode* input) {
    InputNode* previous = std::exchange(focused_, input);
    if (previous == input) return;
    if (previous) previous->focusChanged(false);
    if (input) input->focusChanged(true);
}

}  // namespace kovira
