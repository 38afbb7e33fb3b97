/*
 * Holds small runtime helpers to exact results, some at compile time through static_assert, the
 * rest by calling them with a stopped clock, a captured error stream or a short list.
 */
#include <cmath>
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "runtime/nuv/bridged.h"
#include "runtime/nuv/collections/nuv_list.h"
#include "runtime/nuv/math/math.h"
#include "runtime/nuv/unit.h"
#include "runtime/nuv/zyl_os.h"

namespace kovira::nuv {
namespace {

static_assert(UNIT.toString() == "nuv.Unit");
static_assert(Triple<int, int, int>{1, 2, 3}.toString() == "(first, second, third)");
static_assert(PI == 3.141592653589793 && E == 2.718281828459045);

TEST(ZylOS, ReadsItsClockInWholeSeconds) {
    struct StoppedClock : Clock {
        double secondsSinceEpoch() const override { return 1700000000.9; }
    } clock;
    // The fraction is dropped, not rounded, so .9 does not carry over to 1700000001.
    EXPECT_EQ(ZylOS(clock).time(), 1700000000);
}

TEST(ZylOS, WritesLocalDates) {
    // The C library counts years from 1900 and months from 0, so 123 and 2 mean March 2023.
    std::tm local{.tm_min = 5, .tm_hour = 9, .tm_mday = 7, .tm_mon = 2, .tm_year = 123, .tm_isdst = -1};
    EXPECT_EQ(ZylOS::date("%Y年%m月%d日 %H:%M", std::mktime(&local)), "2023年03月07日 09:05");
    for (const double absurd : {9e18, -1e300, std::nan("")}) {
        EXPECT_EQ(ZylOS::date("%Y", absurd), "");
    }
}

TEST(Println, WritesOnlyWhileDebugging) {
    testing::internal::CaptureStderr();
    // The variable is looked at on each call, so setting it midway takes effect at once.
    unsetenv("KOVIRA_DEBUG");
    println("unseen");
    setenv("KOVIRA_DEBUG", "1", 1);
    println("去设置");
    NuvList<int>{1, 2}.debugPrint();
    NuvList<Unit>{UNIT}.debugPrint();
    unsetenv("KOVIRA_DEBUG");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "去设置\n[1,2]\n[\"object\"]\n");
}

TEST(LoopOnList, VisitsEachElementOnce) {
    const kovira::Array list{"a", "b", "c"};
    std::string visited;
    // Passing back the position just visited asks for the next one; 0 starts the walk and an empty
    // step ends it.
    for (auto step = loopOnList(list, 0); step; step = loopOnList(list, step->first)) {
        visited += std::to_string(step->first) + step->second.toText();
    }
    EXPECT_EQ(visited, "1a2b3c");
    EXPECT_FALSE(loopOnList({}, 0));
}

}  // namespace
}  // namespace kovira::nuv
