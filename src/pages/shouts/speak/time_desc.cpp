/*
 * Words a time by its calendar distance from `now`, comparing formatted local dates rather than
 * elapsed seconds.
 */
#include "pages/shouts/speak/time_desc.h"

#include "runtime/nuv/zyl_os.h"

namespace kovira::shouts::speak {
namespace {

using nuv::ZylOS;

bool isSameDay(double a, double b) {
    return ZylOS::date("%Y%m%d", a) == ZylOS::date("%Y%m%d", b);
}

/// Going back 24 hours would miss yesterday when the clocks have just changed.
double aroundNoonYesterday(double now) {
    constexpr double secondsPerHour = 3600;
    // At 00:30 this goes back 12 hours and at 23:30 it goes back 35, and both land on 12:30
    // yesterday, so an hour's clock shift cannot leave that day.
    return now - (std::stoi(ZylOS::date("%H", now)) + 12) * secondsPerHour;
}

}  // namespace

std::string getTimeDesc(double time, double now) {
    if (isSameDay(time, now)) return ZylOS::date("%H:%M", time);
    if (isSameDay(time, aroundNoonYesterday(now))) return ZylOS::date("昨天%H:%M", time);
    const bool isEarlierThisYear = time < now && ZylOS::date("%Y", time) == ZylOS::date("%Y", now);
    return ZylOS::date(isEarlierThisYear ? "%m月%d日 %H:%M" : "%Y年%m月%d日 %H:%M", time);
}

}  // namespace kovira::shouts::speak
