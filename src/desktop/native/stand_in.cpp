#include "desktop/native/stand_in.h"

#include <string>
#include <utility>

#include "desktop/native/hud.h"
#include "host/shell/context.h"
#include "host/shell/journal.h"
#include "host/shell/shell.h"

namespace kovira::desktop {

void StandIn::record(std::string_view operation, const Array& arguments) const {
    // Cloned, so that the journal keeps the arguments as they were at the call.
    app_.shell().journal().nativeCalled(std::string(operation), arguments.clone());
}

void StandIn::later(std::string_view operation, std::function<void(bool)> finish) const {
    // Taken at the call, so a change of outcome during the delay affects only later calls.
    const Outcome outcome = app_.takeOutcome(operation);
    if (outcome == Outcome::Never) return;
    context_.after(app_.delayOf(operation), std::bind_front(std::move(finish), outcome == Outcome::Succeed));
}

void StandIn::answer(std::string_view operation, const Array& arguments, std::function<void(bool)> finish) const {
    record(operation, arguments);
    later(operation, std::move(finish));
}

void StandIn::notify(std::string_view text) const {
    app_.hud().showMessage(text);
}

void StandIn::announce(std::string_view event, const Value& payload) const {
    constexpr int TO_EVERY_RUNTIME = 15;
    app_.shell().postEvent(event, Map{{"dst_l_evn", TO_EVERY_RUNTIME}}.put("event_msg", payload));
}

}  // namespace kovira::desktop
