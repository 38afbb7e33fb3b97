/*
 * Hands the one keyboard from input to input. raise() and lower() both go through handOver(),
 * which changes `input_` and `window_` first and only then tells the windows, the owner and the
 * inputs, so whoever asks back sees the new state.
 */
#include "host/shell/keyboard.h"

#include <utility>

#include "host/shell/window.h"
#include "host/view/input_node.h"

namespace kovira {
namespace {

constexpr double IOS_KEYS_HEIGHT = 291;
constexpr double ANDROID_KEYS_HEIGHT = 280;

}  // namespace

Keyboard::Keyboard(const Device& device, std::function<void()> changed)
    : device_(device), changed_(std::move(changed)) {}

double Keyboard::height() const {
    return (device_.platform == Platform::IOS ? IOS_KEYS_HEIGHT : ANDROID_KEYS_HEIGHT) + device_.homeIndicatorHeight;
}

void Keyboard::raise(Window& window, InputNode& input) {
    // Sharing ownership keeps the input alive while it has the keyboard; it must already be owned
    // by a shared_ptr.
    handOver(&window, std::static_pointer_cast<InputNode>(input.shared_from_this()));
}

void Keyboard::lower() {
    handOver(nullptr, nullptr);
}

void Keyboard::handOver(Window* window, const std::shared_ptr<InputNode>& input) {
    if (input == input_) return;
    const std::shared_ptr<InputNode> formerInput = std::exchange(input_, input);
    Window* const formerWindow = std::exchange(window_, window);
    // Between two inputs of one window the keyboard stays up, so no window is told.
    if (window != formerWindow) {
        if (formerWindow) formerWindow->keyboardMoved(false);
        if (window) window->keyboardMoved(true);
    }
    changed_();

    // The inputs' handlers come last, since they may move the focus again.
    if (formerInput) formerInput->focusChanged(false);
    // If the former input's handler moved the focus on, this input no longer has the keyboard and
    // must not hear that it does.
    if (input && input == input_) input->focusChanged(true);
}

}  // namespace kovira
