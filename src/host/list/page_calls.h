#pragma once

#include <functional>

#include "host/view/node.h"
#include "host/view/stage.h"

namespace kovira {

/// Runs page code for a node. Off the stage, a node acts only when page code asks it to, which is guarded already.
inline void runPageCode(const Node& node, const std::function<void()>& code) {
    if (Stage* stage = node.stage()) {
        stage->run(code);
    } else {
        code();
    }
}

/// Tells a handler, if the page has given one. It is copied, since it may replace itself.
template <class... Arguments>
void tell(const Node& node, std::function<void(Arguments...)> handler, Arguments... arguments) {
    if (handler) runPageCode(node, [&] { handler(arguments...); });
}

}  // namespace kovira
