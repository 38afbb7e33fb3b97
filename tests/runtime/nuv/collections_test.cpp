/*
 * Pins down how the containers behave at their edges: counting starts at one, a bad index throws
 * without a change, and a container may be altered while it is being visited. elements() copies a
 * list into a vector for the matchers, and throwsMessage() checks both the type and the message of
 * what a call throws.
 */
#include <gmock/gmock.h>

#include "runtime/nuv/array.h"
#include "runtime/nuv/collections/map.h"
#include "runtime/nuv/collections/nuv_map.h"
#include "runtime/nuv/split.h"

namespace kovira::nuv {
namespace {

using testing::ElementsAre;
using testing::Property;
using testing::Throws;

static_assert(List<NuvList<std::string>, std::string>);
static_assert(Map<NuvMap<std::string, int>, std::string, int>);

template <class T>
std::vector<T> elements(const NuvList<T>& list) {
    return {list.begin(), list.end()};
}

template <class Thrown = IndexOutOfBoundsException>
auto throwsMessage(const std::string& message) {
    return Throws<Thrown>(Property(&Throwable::message, message));
}

TEST(NuvList, CountsFromOne) {
    NuvList<int> list{10, 20};
    // add() takes positions up to one past the end, so 3 appends to two elements. From 10 20 30
    // the list goes to 5 10 20 30, then 5 11 20 30, then 5 11 30.
    EXPECT_EQ(list.add(3, 30), 30);
    EXPECT_EQ(list.add(1, 5), 5);
    EXPECT_EQ(list.set(2, 11), 10);
    EXPECT_EQ(list.removeAt(3), 20);
    // The list is its own source and must add the three elements it had at the start, not run
    // after its growing end.
    list.addAll(list);
    EXPECT_THAT(elements(list), ElementsAre(5, 11, 30, 5, 11, 30));
    EXPECT_EQ(list.indexOf(11), 2);
    EXPECT_EQ(list.lastIndexOf(11), 5);
    EXPECT_FALSE(list.remove(7));
    EXPECT_TRUE(list.remove(5));
    EXPECT_THAT(elements(list.map([](int n) { return n > 11; })), ElementsAre(false, true, false, false, true));
}

TEST(NuvList, AnIndexOutOfRangeThrowsAndChangesNothing) {
    NuvList<int> list{1, 2, 3};
    EXPECT_THAT([&] { std::as_const(list).get(0); }, throwsMessage("index: 0, size: 3"));
    EXPECT_THAT([&] { list.set(4, 9); }, throwsMessage("index: 4, size: 3"));
    EXPECT_THAT([&] { list.add(5, 9); }, throwsMessage("index: 5, size: 3"));
    EXPECT_THAT([&] { list.removeAt(-1); }, throwsMessage("index: -1, size: 3"));
    EXPECT_THAT(elements(list), ElementsAre(1, 2, 3));
    // The number of visits does not shrink with the list, so the loop goes on to position 2 and
    // that read fails.
    EXPECT_THAT([&] { list.forEachIndexed([&](int, int) { list.clear(); }); }, throwsMessage("index: 2, size: 0"));
}

TEST(NuvList, ObjectsMatchByIdentityUnlessTheyHaveEquals) {
    // A clone has equal content but is another object, so the match is at 2. The qualifier is
    // needed because nuv has a Map of its own.
    const kovira::Map row{{"id", 1}};
    EXPECT_EQ((NuvList<kovira::Map>{row.clone(), row}.indexOf(row)), 2);
    EXPECT_EQ((NuvList<Value>{row.clone(), row}.indexOf(row)), 2);

    struct User {
        bool equals(const User& other) const { return id == other.id; }
        int id;
    };
    EXPECT_EQ((NuvList<User>{{1}, {2}}.indexOf({2})), 2);

    NuvList<std::shared_ptr<User>> users{nullptr, std::make_shared<User>(1)};
    EXPECT_EQ(users.indexOf(std::make_shared<User>(1)), 2);
    // The null is taken out, as the size shows, although the result is false.
    EXPECT_FALSE(users.remove(nullptr));
    EXPECT_EQ(users.size(), 1);
    EXPECT_TRUE(NuvList<bool>{false}.remove(false));
}

TEST(NuvMap, CountsEachKeyOnceEvenWhenItHoldsFalse) {
    NuvMap<std::string, bool> map{{"a", true}};
    map.put("a", false);
    map.putAll({{"b", true}, {"c", false}});
    EXPECT_EQ(map.size(), 3);
    EXPECT_EQ(map.get("a"), false);
    EXPECT_TRUE(map.containsKey("a"));

    std::string visited;
    // Removing the visited key must neither skip a later one nor end the loop.
    map.forEach([&](const std::string& key, bool value) {
        visited += key + (value ? "+" : "-");
        map.remove(key);
    });
    EXPECT_EQ(visited, "a-b+c-");
    EXPECT_TRUE(map.isEmpty());
}

TEST(NuvMap, ItsTableShowsLaterChangesAndKeepsItsOwnWrites) {
    NuvMap<int, int> map;
    auto table = map.asTable();
    map.put(1, 10);
    EXPECT_EQ(table.get(1), 10);
    // A write to the table hides the map's value for that key and does not reach the map.
    table.put(1, 11);
    EXPECT_EQ(table.get(1), 11);
    EXPECT_EQ(map.get(1), 10);
}

TEST(FixedArray, ChecksOnlyWhereItStores) {
    Array<int> array(2);
    array.set(2, 7);
    EXPECT_EQ(array.get(1), std::nullopt);
    EXPECT_EQ(array.get(2), 7);
    for (const int index : {0, 3}) {
        // A read outside 1 to 2 looks like an unset slot; a write there throws.
        EXPECT_EQ(array.get(index), std::nullopt);
        EXPECT_THAT([&] { array.set(index, 1); }, throwsMessage<Exception>("Index out of bounds"));
    }
}

TEST(Split, DropsEmptyPiecesAndNeverCutsACharacter) {
    EXPECT_THAT(elements(split("2023/05", "/")), ElementsAre("2023", "05"));
    EXPECT_THAT(elements(split(",a,;b,", ",;")), ElementsAre("a", "b"));
    // In UTF-8 both marks begin with the bytes E3 80, so a split by single bytes would break the
    // second.
    EXPECT_THAT(elements(split("一、。二", "、")), ElementsAre("一", "。二"));
    EXPECT_TRUE(split("", ",").isEmpty());
}

}  // namespace
}  // namespace kovira::nuv
