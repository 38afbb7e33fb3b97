/*
 * Tests five small helpers: the wide-screen check, joining ids, leading to the store, reporting a
 * pop-up and telling who is signed in. Joining ids needs no page; the others run on a blank one,
 * with native answers and server replies set by the test.
 */
#include "pages/common/join_ids.h"
#include "pages/common/pop_show.h"
#include "pages/common/screen_utils.h"
#include "pages/common/signed_in_user.h"
#include "pages/common/store_update.h"
#include "support/page_test.h"

namespace kovira {
namespace {

using Services = PageTest;

TEST_F(Services, OnlyAnAndroidScreenAboveTheRatioIsWide) {
    // The ratio must be exceeded: 700 by 1000 is exactly 0.7 and not wide, 701 is. A device given
    // no size is not wide either.
    const std::pair<Device, bool> cases[] = {
        {Device::of(Platform::Android, {700, 1000}), false},
        {Device::of(Platform::Android, {701, 1000}), true},
        {Device::of(Platform::IOS, {1000, 700}), false},
        {Device{.platform = Platform::Android}, false},
    };
    for (const auto& [device, isWide] : cases) {
        startOn(device);
        EXPECT_EQ(ScreenUtils(openBlankPage()).isAndroidWideScreen(), isWide);
    }
}

TEST(JoinIds, AnEmptyIdKeepsItsPlaceOrIsLeftOut) {
    const std::vector<Map> records{Map{}, Map{{"id", "7"}}, Map{{"id", 8}}, Map{{"id", "9"}}};
    // The number 8 is no text and counts as empty, so it leaves two commas side by side. The
    // filter below drops only the first record, which lacks the key.
    EXPECT_EQ(joinIds(idsOf(records, "id")), ",7,,9");
    EXPECT_EQ(joinNonEmptyIds(idsOf(records, "id")), "7,9");
    EXPECT_EQ(joinIds(idsOf(records, "id", [](const Map& record) { return record.has("id"); })), "7,,9");
    EXPECT_EQ(joinIds({}), "");
}

TEST_F(Services, UpdatingOpensTheStoreOrSaysWhereToGo) {
    const StoreUpdate update(openBlankPage());
    update.clickBottomBtn();
    // The absences add up. The second turn lacks the native toast as well, and the advice must
    // still appear, which makes two.
    for (const char* lacking : {"KVBaseUtility.sharedAppOpenUrl", "KVToast"}) {
        native().behave(lacking, Outcome::Absent);
        update.clickBottomBtn();
    }
    EXPECT_THAT(called("KVBaseUtility.sharedAppOpenUrl"), ElementsAre(Array{Addresses().appStore}));
    EXPECT_EQ(toasts(), std::vector<std::string>(2, "请到AppStore进行更新"));

    startOn(Platform::Android);
    StoreUpdate(openBlankPage()).clickBottomBtn();
    settle();
    EXPECT_THAT(opened("SysFavorableComment"), ElementsAre(Map()));
    EXPECT_FALSE(isClosed());
}

TEST_F(Services, APopUpIsReportedWithoutAWordAboutFailure) {
    constexpr const char* POP_SHOW = "/ext/kovira/home/popShow";
    server.reply(POP_SHOW, refusal(1, "不行"));
    reportPopShow(openBlankPage(), "guaguale", {{"extra", ""}});
    settle();
    EXPECT_THAT(server.requests(POP_SHOW), ElementsAre(Map{{"scene", "guaguale"}, {"extra", ""}}));
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(Services, WithoutACachedProfileNoIdIsTheUsers) {
    Context& context = openBlankPage();
    native().setProfile(Map{{"userinfo", Map{{"userId", "u9"}}}});
    EXPECT_TRUE(signedInUser(context).is("u9"));

    native().setProfile(std::nullopt);
    // A missing id read as empty text would equal "" and make everybody without an id the user.
    EXPECT_FALSE(signedInUser(context).is(""));
}

}  // namespace
}  // namespace kovira
