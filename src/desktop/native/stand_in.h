#pragma once

#include <functional>
#include <string_view>

#include "desktop/native/stand_ins.h"
#include "host/value/value.h"

namespace kovira::desktop {

/// What every stand-in for a native object stands on: the app, and the one page that it serves.
class StandIn {
public:
    StandIn(StandIns& app, Context& context) : app_(app), context_(context) {}

protected:
    static constexpr const char* PROFILE_CHANGED = "USER_INFORMATION_UPDATE_COMPLETE";

    StandIns& app() const { return app_; }
    Context& context() const { return context_; }

    /// Tells the journal of a call.
    void record(std::string_view operation, const Array& arguments = {}) const;
    /// Ends the operation as the controls say: after its delay, well or badly, or never.
    void later(std::string_view operation, std::function<void(bool succeeds)> finish) const;
    /// Records a call, and ends it later.
    void answer(std::string_view operation, const Array& arguments, std::function<void(bool succeeds)> finish) const;
    /// Shows a message of the native app's own, which is not a page's toast.
    void notify(std::string_view text) const;
    /// Posts an event to the pages.
    void announce(std::string_view event, const Value& payload = {}) const;

private:
    StandIns& app_;
    Context& context_;
};

}  // namespace kovira::desktop
