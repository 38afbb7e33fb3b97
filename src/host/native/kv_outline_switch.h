#pragma once

#include <functional>

#include "host/view/view.h"

namespace kovira {

class Context;

/// The native app's on/off switch. It starts off.
class KVOutlineSwitch : public Styled<KVOutlineSwitch> {
public:
    explicit KVOutlineSwitch(Context& context);

    /// Does not call the tap callback.
    KVOutlineSwitch& setStatus(bool on);
    bool getStatus() const;
    /// Called after the user's tap has changed the position.
    KVOutlineSwitch& setTapCallback(std::function<void(bool on)> callback);

private:
    struct State;
    explicit KVOutlineSwitch(State& state);

    State* state_;
};

}  // namespace kovira
