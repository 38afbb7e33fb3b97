#include "host/native/kv_outline_switch.h"

#include <utility>

#include "host/native/palette.h"
#include "host/shell/context.h"
#include "host/view/stack.h"

namespace kovira {

struct KVOutlineSwitch::State {
    void show(bool on) {
        isOn = on;
        const Color color = on ? palette::ACCENT : WHITE.withAlpha(0.35);
        track.border(2, color);
        knob.background(color).gravity((on ? Right : Left) | CenterVertical);
    }

    void toggle() {
        show(!isOn);
        // A copy, since the callback may set another.
        if (const auto callback = tapCallback) callback(isOn);
    }

    View knob = View().size(18, 18).marginSides(5).round();
    ZStack track = ZStack{knob}.size(48, 28).round();
    bool isOn = false;
    std::function<void(bool)> tapCallback;
};

KVOutlineSwitch::KVOutlineSwitch(Context& context) : KVOutlineSwitch(context.make<State>()) {}

KVOutlineSwitch::KVOutlineSwitch(State& state) : Styled(state.track), state_(&state) {
    state.show(false);
    onTap([&state] { state.toggle(); });
}

KVOutlineSwitch& KVOutlineSwitch::setStatus(bool on) {
    state_->show(on);
    return *this;
}

bool KVOutlineSwitch::getStatus() const {
    return state_->isOn;
}

KVOutlineSwitch& KVOutlineSwitch::setTapCallback(std::function<void(bool)> callback) {
    state_->tapCallback = std::move(callback);
    return *this;
}

}  // namespace kovira
