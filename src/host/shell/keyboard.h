#pragma once

#include <functional>
#include <memory>

#include "host/shell/device.h"

namespace kovira {

class InputNode;
class Window;

/// The phone's one keyboard: up for as long as an input has it.
class Keyboard {
public:
    /// `changed` is told whenever another input, or none, has the keyboard.
    Keyboard(const Device& device, std::function<void()> changed);

    double height() const;
    InputNode* input() const { return input_.get(); }
    bool isUpFor(const Window& window) const { return window_ == &window; }

    void raise(Window& window, InputNode& input);
    void lower();

private:
    void handOver(Window* window, const std::shared_ptr<InputNode>& input);

    const Device& device_;
    std::function<void()> changed_;
    Window* window_ = nullptr;
    std::shared_ptr<InputNode> input_;
};

}  // namespace kovira
