#pragma once

#include <cstdint>
#include <string>

#include "host/shell/clock.h"

namespace kovira::nuv {

/// A page's handle on the clock: `ZylOS(context.clock())`.
class ZylOS {
public:
    explicit ZylOS(const Clock& clock) : clock_(&clock) {}

    /// Whole seconds since the epoch.
    std::int64_t time() const;
    /// A time as local date text, after a strftime pattern. Empty for a time that no calendar holds.
    static std::string date(const std::string& pattern, double seconds);

private:
    const Clock* clock_;
};

}  // namespace kovira::nuv
