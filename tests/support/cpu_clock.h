#pragma once

#include <chrono>
#include <ctime>

namespace kovira {

/// The processor time of this process, all its threads together. A test that bounds how long some work takes counts
/// this, not the wall clock: the other test programs running beside it slow its wall clock down, not its work.
struct CpuClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<CpuClock>;
    static constexpr bool is_steady = true;

    static time_point now() {
        timespec spent{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
        return time_point(std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec));
    }
};

}  // namespace kovira
