#include "host/value/value.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "host/value/json.h"
#include "host/value/text.h"
#include "support/cpu_clock.h"

namespace kovira {
namespace {

/// Keys of 16 ASCII bytes that all have one std::hash, built backwards through the two rounds of the 64-bit
/// standard library's string hash; empty where that is some other function.
std::vector<std::string> keysSharingAStdHash(int count) {
    constexpr std::uint64_t MUL = 0xc6a4a7935bd1e995ULL;
    const auto inverse = [](std::uint64_t odd) {
        std::uint64_t x = odd;
        for (int step = 0; step < 6; ++step) {
            x *= 2 - odd * x;
        }
        return x;
    };
    const std::uint64_t unMul = inverse(MUL);
    const auto shiftMix = [](std::uint64_t v) { return v ^ (v >> 47); };
    const auto mix = [&](std::uint64_t word) { return shiftMix(word * MUL) * MUL; };
    const auto unMix = [&](std::uint64_t mixed) { return shiftMix(mixed * unMul) * unMul; };
    const std::uint64_t start = 0xc70f6907ULL ^ (16 * MUL);
    const std::uint64_t target = 0x0123456789abcdefULL;

    std::vector<std::string> keys;
    std::uint64_t counter = 0;
    while (std::ssize(keys) < count) {
        std::uint64_t first = 0;
        for (std::uint64_t digits = ++counter, at = 0; at < 8; ++at, digits /= 26) {
            first |= ('a' + digits % 26) << (8 * at);
        }
        const std::uint64_t second = unMix((target * unMul) ^ ((start ^ mix(first)) * MUL));
        if ((second & 0x8080808080808080ULL) != 0) continue;
        std::string key(16, '\0');
        std::memcpy(key.data(), &first, 8);
        std::memcpy(key.data() + 8, &second, 8);
        keys.push_back(std::move(key));
    }
    const auto hash = std::hash<std::string_view>()(keys.front());
    const bool isShared =
        std::ranges::all_of(keys, [&](const std::string& key) { return std::hash<std::string_view>()(key) == hash; });
    return isShared ? keys : std::vector<std::string>();
}

TEST(Values, ReadsAreStrictAndAbsentDiffersFromEmpty) {
    const Map map{{"one", "1"}, {"count", 1}, {"empty", ""}, {"half", 0.5}};
    EXPECT_EQ(map.integer("one", -1), -1);
    EXPECT_EQ(map.text("count", "none"), "none");
    EXPECT_EQ(map.integer("half", -1), -1);
    EXPECT_EQ(map.number("count"), 1);
    EXPECT_EQ(map.text("empty", "none"), "");
    EXPECT_TRUE(map.map("one").empty());
}

TEST(Values, CopiesShareAndClonesDoNot) {
    const Map row{{"user", Map{{"name", "小明"}}}};
    const Map clone = row.clone();
    row.map("user").put("name", "小红");
    EXPECT_EQ(row.map("user").text("name"), "小红");
    EXPECT_EQ(clone.map("user").text("name"), "小明");
}

TEST(Values, ArraysCountFromOneAndIgnoreWhatIsOutOfRange) {
    Array array{"a", "b"};
    array.insert(3, "c").insert(5, "x").removeAt(0).replace(4, "x").addAll(array).removeRange(2, 4);
    EXPECT_EQ(array, (Array{"a", "b", "c"}));
    EXPECT_TRUE(array.get(0).isAbsent());

    const Map twin{{"id", 1}};
    Array rows{twin, twin.clone()};
    EXPECT_EQ(rows.remove(twin).size(), 1);
}

TEST(Values, MovesKeepTheVeryMapsAndArrays) {
    const Map row{{"id", 1}};
    Value value = row;
    Value moved = std::move(value);
    moved = std::move(moved);
    value = Array{moved};
    moved = std::move(value);
    Array grown;
    for (int count = 0; count < 100; ++count) {
        // Growing and shifting move the elements.
        grown.insert(1, moved).add(row);
    }
    Map(row).put("id", 2);
    EXPECT_EQ(grown.get(100).asArray()->map(1).integer("id"), 2);
    EXPECT_EQ(grown.map(200).integer("id"), 2);
    EXPECT_EQ(moved.asArray()->map(1).integer("id"), 2);
}

TEST(Json, RoundTripsKeepOrderAndWholeNumbers) {
    const std::string text = R"({"z":9007199254740993,"a":{},"list":[0.5,null,true,"中"]})";
    EXPECT_EQ(toJson(parseJson(text)), text);
    EXPECT_EQ(toJson(293.0), "293");
}

TEST(Json, MalformedOrAbsurdlyDeepTextHasNoValue) {
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("1e999"),
                                    std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_TRUE(parseJson(text).isAbsent()) << text.substr(0, 10);
    }
    EXPECT_FALSE(parseMap("[1]"));
}

TEST(Values, LargeMapsKeepTheirOrderAndFindEveryKey) {
    Map map;
    for (int key = 0; key < 1000; ++key) {
        map.put("k" + std::to_string(key), key);
    }
    for (int key = 0; key < 1000; key += 3) {
        map.remove("k" + std::to_string(key));
    }
    map.put("k1", "again").put("k0", "back");
    for (int key = 1; key < 1000; ++key) {
        const std::string name = "k" + std::to_string(key);
        EXPECT_EQ(map.has(name), key == 1 || key % 3 != 0) << name;
    }
    EXPECT_EQ(map.text("k1"), "again");
    EXPECT_EQ(map.integer("k998"), 998);
    EXPECT_EQ(map.size(), 667);
    EXPECT_EQ(map.begin()->key, "k1");
    EXPECT_EQ((map.end() - 1)->key, "k0");

    Map clone = map.clone();
    EXPECT_EQ(clone, map);
    EXPECT_EQ(clone.put("k4", 0).integer("k998"), 998);
    EXPECT_NE(clone, map);
}

TEST(Json, RepeatedKeysKeepTheirFirstPlaceAndTheirLastValue) {
    std::string manyKeys = "{";
    for (int index = 0; index < 20; ++index) {
        manyKeys +=
            "\"k" + std::to_string(index % 13) + "\":" + (index % 5 == 0 ? "null" : std::to_string(index)) + ",";
    }
    manyKeys += R"("k3":null,"z":[null,{"q":null}]})";
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {R"({"a":null,"b":2,"a":1})", R"({"a":1,"b":2})"},
        {R"({"a":1,"b":2,"a":null})", R"({"b":2})"},
        {R"({"a":1,"b":2,"a":null,"a":3})", R"({"a":3,"b":2})"},
        {R"({"x":[{"a":1,"a":{}}]})", R"({"x":[{"a":{}}]})"},
        {manyKeys, R"({"k0":13,"k1":14,"k4":17,"k5":18,"k6":19,"k7":7,"k8":8,"k9":9,"k11":11,"k12":12,"z":[null,{}]})"},
    };
    for (const auto& [text, kept] : cases) {
        EXPECT_EQ(toJson(parseJson(text)), kept) << text;
    }
}

TEST(Json, RefusesAValueInsideMoreThanAHundredMapsAndArrays) {
    const auto nested = [](int depth, std::string_view inner) {
        return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
    };
    std::string objects;
    for (int depth = 0; depth < 101; ++depth) {
        objects += R"({"a":)";
    }
    objects += "1" + std::string(101, '}');
    EXPECT_FALSE(parseJson(nested(100, "1")).isAbsent());
    EXPECT_FALSE(parseJson(nested(100, "{}")).isAbsent());
    EXPECT_TRUE(parseJson(nested(101, "1")).isAbsent());
    EXPECT_TRUE(parseJson(nested(101, "{}")).isAbsent());
    EXPECT_TRUE(parseJson(objects).isAbsent());
    EXPECT_FALSE(parseJson(objects.substr(5, objects.size() - 6)).isAbsent());
}

TEST(Json, RefusesATextOfMoreValuesThanTheBound) {
    // The map, its number and its list are three of the values; each row is one or two more.
    const auto reply = [](std::size_t rows, std::string_view row) {
        std::string text = R"({"ec":0,"list":[)";
        for (std::size_t index = 0; index < rows; ++index) {
            (index ? text += ',' : text) += row;
        }
        return text + "]}";
    };
    const std::pair<std::string_view, std::size_t> rows[] = {{"0", 1}, {R"({"userid":null})", 2}};
    for (const auto& [row, values] : rows) {
        const std::size_t most = (MAX_JSON_VALUES - 3) / values;
        const std::optional<Map> read = parseMap(reply(most, row));
        ASSERT_TRUE(read) << row;
        EXPECT_EQ(read->array("list").size(), static_cast<int>(most)) << row;
        EXPECT_FALSE(parseMap(reply(most + 1, row))) << row;
    }
}

TEST(Json, TellsWhetherAValueReadsBackAsTheReaderJudgesIt) {
    const auto nested = [](int depth, const Value& inner) {
        Value value = inner;
        for (int level = 0; level < depth; ++level) {
            value = Map{{"a", value}};
        }
        return value;
    };
    // The list is one of the values.
    const auto zeros = [](std::size_t count) {
        Array list;
        for (std::size_t zero = 1; zero < count; ++zero) {
            list.add(0);
        }
        return list;
    };
    const std::pair<Value, bool> cases[] = {
        {nested(100, 1), true},
        {nested(100, Array()), true},
        {nested(101, 1), false},
        {nested(100, Array{1}), false},
        {Map{{"list", zeros(MAX_JSON_VALUES - 1)}}, true},
        {Map{{"list", zeros(MAX_JSON_VALUES)}}, false},
    };
    for (int index = 0; const auto& [value, reads] : cases) {
        SCOPED_TRACE(index++);
        EXPECT_EQ(readsBack(value), reads);
        EXPECT_EQ(parseJson(toJson(value)).isAbsent(), !reads);
    }
}

TEST(Json, LargeRepliesTakeTimeInProportionToTheirSize) {
    std::string keys = R"({"ec":0,"data":{)";
    std::string rows = R"({"ec":0,"data":{"list":[)";
    for (int index = 0; index < 70'000; ++index) {
        if (index < 50'000) keys += (index ? ",\"k" : "\"k") + std::to_string(index) + "\":0";
        rows += (index ? R"(,{"a":)" : R"({"a":)") + std::to_string(index) + "}";
    }
    keys += "}}";
    rows += "]}}";
    // Under the sanitizers a linear parse of each takes a fraction of this, a quadratic one far longer.
    const auto within = [](const std::function<void()>& run) {
        const auto start = CpuClock::now();
        run();
        return CpuClock::now() - start < std::chrono::seconds(3);
    };

    EXPECT_TRUE(within([&] {
        const Map reply = parseMap(keys).value();
        const Map data = reply.map("data");
        EXPECT_EQ(data.size(), 50'000);
        EXPECT_EQ(data.integer("k49999", -1), 0);
        EXPECT_EQ((data.end() - 1)->key, "k49999");
        EXPECT_EQ(toJson(reply), keys);
    }));
    EXPECT_TRUE(within([&] {
        const Array list = parseMap(rows).value().map("data").array("list");
        EXPECT_EQ(list.size(), 70'000);
        EXPECT_EQ(list.map(70'000).integer("a"), 69'999);
    }));
}

TEST(Json, KeysThatShareAStandardHashAreReadInTimeInProportion) {
    const std::vector<std::string> keys = keysSharingAStdHash(20'000);
    if (keys.empty()) GTEST_SKIP() << "the standard string hash is another function here";
    std::string text = "{";
    for (const std::string& key : keys) {
        text += text.size() > 1 ? ",\"" : "\"";
        for (const char c : key) {
            if (c >= ' ' && c != '"' && c != '\\') {
                text += c;
            } else {
                text += "\\u00";
                text += "0123456789abcdef"[c >> 4];
                text += "0123456789abcdef"[c & 15];
            }
        }
        text += "\":1";
    }
    text += "}";
    // A table that hashed them alike would compare each key with all before it: minutes under the sanitizers.
    const auto start = CpuClock::now();
    const Map map = parseMap(text).value();
    EXPECT_LT(CpuClock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(map.size(), 20'000);
    EXPECT_EQ(map.integer(keys.back()), 1);
    EXPECT_FALSE(map.has(keys.back().substr(1)));
}

TEST(Text, CountsCharactersAndEncodesForUrls) {
    EXPECT_EQ(characterCount("a小😀"), 3);
    EXPECT_EQ(firstCharacters("a小😀", 2), "a小");
    const std::pair<std::string, std::string> repairs[] = {
        {"a小😀", "a小😀"},
        {"\x80\x80"
         "a\xff",
         "��a�"},
        // A character cut short is one fault; overlong forms, surrogates and what lies beyond U+10FFFF are a fault a
        // byte.
        {"\xe5\xb0", "�"},
        {"\xf0\x9f\x98x", "�x"},
        {"\xc0\xaf\xe0\x80\xaf", "�����"},
        {"\xed\xa0\x80", "���"},
        {"\xf4\x90\x80\x80", "����"},
    };
    for (const auto& [text, valid] : repairs) {
        EXPECT_EQ(validUtf8(text), valid) << text;
    }
    EXPECT_EQ(percentEncode("a&b=小 ~"), "a%26b%3D%E5%B0%8F%20~");
    EXPECT_EQ(percentDecode("a%26%E5%B0%8F%zz%4"), "a&小%zz%4");
}

}  // namespace
}  // namespace kovira
