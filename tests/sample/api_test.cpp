/*
 * Runs small JSON templates and the sample's own data through Api, with no server in between.
 * Single expressions are wrapped in a one-path file and their result is compared with expected
 * JSON, or their fault with part of a DataError message. The later tests send several requests to
 * one Api, whose state carries over from answer to answer. The order of requests therefore
 * matters: an accepted friend or a remark changes what later replies and page inputs show.
 */
#include "sample/api.h"

#include <gmock/gmock.h>

#include "host/value/json.h"
#include "sample/data_error.h"

namespace kovira::sample {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string HOST = "http://images.test";

/// What a template gives as the data of a reply.
Value evaluate(const std::string& json, const Map& params = {}) {
    // The template is spliced in as raw JSON, so a text must bring its own quotes.
    const std::string file = R"({"replies": {"/x": {"data": {"value": )" + json + "}}}}";
    return Api(HOST, {{"x.json", file}}).answer("/x", params).map("data").get("value");
}

TEST(Templates, GiveWhatTheyDescribe) {
    // Each pair is a template and the JSON it must become. The parameter count arrives as the text
    // "3", yet adds and compares as a number. Positions start at one, so [4, 5][2] is 5, and with
    // n running from 1 to 4 without 2, cycle gives a, a, b. Inside a list, $each is spliced in and
    // a false $if leaves nothing behind. A key beside $merge wins over the merged one, and a value
    // that is missing drops its key.
    const std::pair<std::string, std::string> cases[] = {
        {R"("${1 + 2 * 3 - 8 / 2 - 1}")", "2"},
        {R"("${params.count + 1}个, ${host}")", R"("4个, http://images.test")"},
        {R"("${params.count == 3 && !params.none ? 'a}' : 'b'}")", R"("a}")"},
        {R"("${params.none.deeper || [4, 5][2]}")", "5"},
        {R"({"$each": 4, "$where": "${n != 2}", "$row": "${cycle(n, ['a', 'b'])}"})", R"(["a", "a", "b"])"},
        {R"([0, {"$each": "${split('a,,b', ',')}"}, {"$if": false, "$then": 1}])", R"([0, "a", "b"])"},
        {R"({"$let": {"a": {"x": 1, "y": 1}}, "$merge": "${a}", "y": 2, "z": "${a.z}"})", R"({"x": 1, "y": 2})"},
        {R"({"$json": {"id": "${params.count}"}})", R"("{\"id\":\"3\"}")"},
        {R"("${page([1, 2, 3, 4, 5], 3, params.none)}")", R"({"rows": [1, 2, 3], "next": "3", "remain": 1})"},
        {R"("${page([1, 2, 3, 4, 5], 3, params.count)}")", R"({"rows": [4, 5], "next": "5", "remain": 0})"},
        {R"({"$let": {"a": [1, 2], "b": [3], "moved": "${[move(2, a, b), move(9, a, b), add(b, 3)]}"}, "a": "${a}",
             "b": "${b}"})",
         R"({"a": [1], "b": [2, 3]})"},
        {R"("${page([1, 2], 3, 99)}")", R"({"rows": [], "next": "2", "remain": 0})"},
        {R"("${-9223372036854775807 - 1}")", "-9223372036854775808"},
        {R"({"$each": 1000, "$where": "${n > 999}"})", "[1000]"},
        {R"("${[contains('青禾中学', '中学'), size('青禾'), date(200 * 86400, '%Y/%m')]}")", R"([true, 2, "1970/07"])"},
    };
    // The page cases go on from the cursor: without one, a size of 3 gives rows 1 to 3 and next
    // "3", and passing "3" back gives 4 and 5. The $let case evaluates "moved" for its effect
    // alone, before "a" and "b" are written out. Day 200 of 1970 lies well inside July, so the
    // date case holds in any time zone.
    for (const auto& [json, expected] : cases) {
        EXPECT_EQ(evaluate(json, {{"count", "3"}}), parseJson(expected)) << json;
    }
}

TEST(Templates, FaultsNameTheirFileAndPlace) {
    // The second text need only occur somewhere in the message. Places in a list count from one,
    // so the broken second element is "value > 2". With most at the largest 64-bit integer, -most
    // - 2 falls one below the smallest, and -(-most - 1) negates the smallest, which has no
    // positive counterpart. A count of 1001 is the first that $each refuses.
    const std::pair<std::string, std::string> cases[] = {
        {"[1,\n}", "x.json: [json.exception.parse_error.101] parse error at line 2"},
        {R"([1, "${2 +}"])", "x.json > replies > /x > data > value > 2: expected a name or a value at }"},
        {R"({"a": "${nobody}"})", "value > a: unknown name \"nobody\""},
        {R"({"$each": 2, "$rows": 1})", "value: unknown key \"$rows\""},
        {R"({"$each": "text"})", "value: expected a list"},
        {R"("${add(state.x.misspelt, 1)}")", "value: there is no such list"},
        {R"("${params.most + 1}")", "value: a number is out of range"},
        {R"("${-params.most - 2}")", "value: a number is out of range"},
        {R"("${params.most * -2}")", "value: a number is out of range"},
        {R"("${-(-params.most - 1)}")", "value: a number is out of range"},
        {R"({"$each": "${params.most}"})", "value: cannot repeat 9223372036854775807 times, only up to 1000"},
        {R"({"$each": 1001})", "value: cannot repeat 1001 times"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT(
            [&] {
                evaluate(fault.first, {{"most", INT64_MAX}});
            },
            ThrowsMessage<DataError>(HasSubstr(fault.second)));
    }
}

TEST(Api, FilesShareAPathTheirStateAndTheirTemplates) {
    // Both files answer /x, and "when" decides between them: with an id b.json replies, without
    // one a.json does. The "do" of b.json reaches into the state and templates of a.json, so id 4
    // puts 8 into a's list. The malformed third file causes no fault in any request made here.
    Api api(HOST, {{"a.json", R"json({"state": {"seen": []}, "templates": {"twice(x)": "${x * 2}"},
                                      "replies": {"/x": {"data": {"seen": "${state.a.seen}"}}}})json"},
                   {"b.json", R"({"replies": {"/x": {"when": "${params.id}", "code": 7, "message": "no",
                                                     "do": "${add(state.a.seen, a::twice(params.id))}"}}})"},
                   {"unread.json", "malformed"}});
    // The code and the message are each given under two keys, and data is an empty map although
    // b.json names none.
    EXPECT_EQ(api.answer("/x", {{"id", "4"}}),
              (Map{{"ec", 7}, {"errcode", 7}, {"em", "no"}, {"errmsg", "no"}, {"data", Map()}}));
    // Changing a reply must not reach the state behind it, so the next reply still holds just the
    // 8.
    api.answer("/x", {}).map("data").array("seen").add("only in the caller's copy");
    EXPECT_EQ(api.answer("/x", {}).map("data").array("seen"), Array{8});

    EXPECT_TRUE(api.knows("/x"));
    EXPECT_FALSE(api.knows("/y"));
    EXPECT_EQ(api.answer("/y", {}).integer("ec"), 404);
}

class SampleFriends : public testing::Test {
protected:
    Map post(const std::string& operation, const Map& params = {}) {
        return api_.answer("/ext/kovira/relation/" + operation, params);
    }
    Map friends() { return post("friends").map("data"); }

    Api api_{HOST};
};

TEST_F(SampleFriends, AcceptingFillsTheListAndTheUpgradeMakesRoom) {
    // The fallback of -1 keeps a reply without a code from passing for success.
    EXPECT_EQ(post("accept", {{"remoteid", "u7"}}).integer("ec", -1), 0);
    EXPECT_EQ(friends().array("list").map(1).text("userid"), "u7");
    EXPECT_EQ(api_.answer("/ext2/kovira/relation/inviteList", {}).map("data").array("list").size(), 1);
    // The list is full after u7, so the same call with another id is refused.
    EXPECT_EQ(post("accept", {{"remoteid", "u8"}}).integer("ec"), 600001);

    EXPECT_EQ(friends().map("friendsUpgrade").integer("status"), 1);
    // This starts the upgrade's countdown, after which the request refused above goes through.
    post("activeList");
    EXPECT_GT(friends().map("friendsUpgrade").integer("secondsLeft"), 0);
    EXPECT_EQ(post("accept", {{"remoteid", "u8"}}).integer("ec", -1), 0);
}

// The remark takes the place of the name both in a reply and in the input of a page, and an empty
// remark brings the person's own name back.
TEST_F(SampleFriends, ARemarkShowsEverywhereUntilItIsCleared) {
    post("setRemark", {{"remoteId", "u2"}, {"remark", "同桌"}});
    EXPECT_EQ(friends().array("list").map(1).map("userinfo").text("name"), "同桌");
    EXPECT_EQ(api_.inputOf("FriendResult/indexNuv").map("extraInitMap").map("userInfo").text("name"), "同桌");
    post("setRemark", {{"remoteId", "u2"}, {"remark", ""}});
    EXPECT_EQ(friends().array("list").map(1).map("userinfo").text("name"), "苏念");
}

TEST(SampleData, NumbersOutOfReachInARequestAreFaultsOfTheData) {
    Api api(HOST);
    EXPECT_THROW(api.answer("/ext2/kovira/group/memberList", {{"page", INT64_MAX}}), DataError);
    EXPECT_THROW(api.answer("/sample/memory/create", {{"selectedUserInfos", 20'000'000}}), DataError);
    // An ordinary page of the same path is answered, so it is the size of the number that is
    // refused above.
    EXPECT_EQ(api.answer("/ext2/kovira/group/memberList", {{"page", 2}}).integer("ec", -1), 0);
}

TEST(SampleData, ListsFromRequestsAreBoundedSoThatNoneWearsTheServerOut) {
    // Gives a list with a comma after each id: ids(0, 3) is "u0,u1,u2,".
    const auto ids = [](int first, int count) {
        std::string joined;
        for (int id = first; id < first + count; ++id) {
            joined += "u" + std::to_string(id) + ",";
        }
        return joined;
    };
    Api api(HOST);
    const std::string urge = "/ext2/kovira/feed/recallFriend";
    // Linear finds made one request of 40,000 ids hold every other reply for more than a minute.
    EXPECT_THROW(api.answer(urge, {{"friendIds", ids(0, 40'000)}}), DataError);
    EXPECT_THROW(api.answer("/ext/kovira/relation/acceptRecommend", {{"remoteid", ids(0, 1001)}}), DataError);
    // The lists that requests grow are bounded too.
    EXPECT_EQ(api.answer(urge, {{"friendIds", ids(0, 1000)}}).integer("ec", -1), 0);
    // These ids do not overlap the first thousand, so the stored list now holds 2000, and the
    // single new id below is one too many.
    EXPECT_EQ(api.answer(urge, {{"friendIds", ids(1000, 1000)}}).integer("ec", -1), 0);
    EXPECT_THROW(api.answer(urge, {{"friendIds", ids(2000, 1)}}), DataError);
}

TEST(SampleData, EveryInputAndReplyCanBeGiven) {
    Api api(HOST);
    EXPECT_EQ(api.signedInProfile().map("userinfo").text("avatar"), HOST + "/avatar/u1.png");
    for (const std::string& entry : api.entries()) {
        EXPECT_NO_THROW(api.inputOf(entry));
    }
    for (const std::string& path : api.paths()) {
        EXPECT_THAT(path, testing::StartsWith("/"));
        // One Api answers every path in turn, so each reply must also cope with the state that the
        // earlier ones left.
        EXPECT_NO_THROW(api.answer(path, {}));
    }
}

}  // namespace
}  // namespace kovira::sample
