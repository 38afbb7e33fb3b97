#pragma once

#include <string>

namespace kovira::shouts::speak {

/// When a shout was sent, in local time, with as much of the date as it takes. Both are seconds since the epoch.
std::string getTimeDesc(double time, double now);

}  // namespace kovira::shouts::speak
