/*
 * Runs the older list and map through short sequences of changes; positions count from one, and
 * each expectation depends on the calls before it.
 */
#include <gmock/gmock.h>

#include "runtime/older/basics.h"
#include "runtime/older/list.h"
#include "runtime/older/map.h"

namespace kovira::nuv::older {
namespace {

using testing::ElementsAre;

static_assert(!Iterator<List<int>>);

TEST(OlderList, TakesTheValueFirstAndIgnoresPositionsOutsideIt) {
    List<int> list;
    list.removeLast();
    list.insert(30);
    list.set(10);
    list.insert(20, 1);
    // The list holds three elements here, so position 5 changes nothing.
    list.insert(99, 5);
    // Given itself, the list appends its three elements once.
    list.insert(list);
    EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(20, 30, 10, 20, 30, 10));

    list.sort();
    list.removeFirst();
    list.removeLast();
    // Sorted and without its ends the list is 10, 20, 20, 30, so position 2 is a repeated 20.
    list.remove(2);
    EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(10, 20, 30));
    EXPECT_EQ(list.get(4), std::nullopt);
}

TEST(OlderMap, SettingNothingRemovesTheEntry) {
    Map<std::string, int> map;
    map.set("a", 1);
    map.set("b", 2);
    map.set("a", std::nullopt);
    EXPECT_FALSE(map.contains("a"));
    EXPECT_EQ(map.keys().size(), 1);
    EXPECT_EQ(map.keys().get(1), "b");
    EXPECT_EQ(map.values().get(1), 2);
    EXPECT_EQ(map.remove("b"), 2);
    EXPECT_EQ(map.size(), 0);
}

}  // namespace
}  // namespace kovira::nuv::older
