#include "host/value/value.h"

#include <gtest/gtest.h>

#include "host/value/json.h"
#include "host/value/text.h"

namespace kovira {
namespace {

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
