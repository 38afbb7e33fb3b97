/*
 * Checks that Qt finds at least one font family for Simplified Chinese here.
 */
#include <QFontDatabase>
#include <QStringList>

#include <gtest/gtest.h>

namespace kovira::desktop {
namespace {

TEST(Application, FindsAFontForChinese) {
    EXPECT_FALSE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty());
}

}  // namespace
}  // namespace kovira::desktop
