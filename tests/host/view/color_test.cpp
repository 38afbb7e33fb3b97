/*
 * Pins down how Color::fromHex reads its digits and what it refuses.
 */
#include "host/view/color.h"

#include <gtest/gtest.h>

namespace kovira {
namespace {

TEST(Colors, AreReadFromHexWithTheOpacityFirst) {
    EXPECT_EQ(Color::fromHex("#FFB1CB"), (Color{255, 177, 203}));
    EXPECT_EQ(Color::fromHex("ffb1cb"), (Color{255, 177, 203}));
    // The leading pair is a share of 255: 0x66 is 102, and 102 / 255 is 0.4.
    EXPECT_EQ(Color::fromHex("#66010203"), (Color{1, 2, 3, 0.4}));
    for (const char* malformed : {"", "#", "#FFF", "#FFB1CG", "#-FB1CB", "0xB1CB", "#FFB1CB0"}) {
        EXPECT_FALSE(Color::fromHex(malformed)) << malformed;
    }
}

}  // namespace
}  // namespace kovira
