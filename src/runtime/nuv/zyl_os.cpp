#include "runtime/nuv/zyl_os.h"

#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace kovira::nuv {

namespace {

/// Some thirty million years: the calendar's count of years is still far from overflowing.
constexpr double MAX_SECONDS = 1e15;

}  // namespace

std::int64_t ZylOS::time() const {
    return std::llround(std::floor(clock_->secondsSinceEpoch()));
}

std::string ZylOS::date(const std::string& pattern, double seconds) {
    if (std::isnan(seconds) || std::abs(seconds) > MAX_SECONDS) return {};
    const auto whole = static_cast<std::time_t>(std::floor(seconds));
    std::tm local{};
    if (!localtime_r(&whole, &local)) return {};
    std::ostringstream text;
    text << std::put_time(&local, pattern.c_str());
    return text.str();
}

}  // namespace kovira::nuv
