/*
 * Checks the pet pages on which co-raisers are invited and a pet is named. Each test scripts the
 * partner list or the naming reply, taps through the page, and compares the requests, toasts and
 * events. Failed attempts come before the successful one in the same window, which shows that the
 * page and its input outlast them.
 */
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* PARTNERS = "/ext2/kovira/pet/activity/propPartnerList";
constexpr const char* APPLY = "/ext2/kovira/pet/activity/applyPartnerV2";
constexpr const char* NAMING = "/ext2/kovira/pet/activity/naming";
constexpr const char* TICK = "ic_select_parent.png";

Map partner(std::string_view id, int hasPet) {
    return {{"userId", id}, {"userName", id}, {"hasPet", hasPet}};
}

class Pet : public PageTest {
protected:
    void openPartners(const Map& reply) {
        server.reply(PARTNERS, reply);
        open("pet/chooseParentIndexNuv");
    }
};

TEST_F(Pet, CoRaisersAreSentInListOrderAndOneAlwaysStaysChosen) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        openPartners(
            ok(Map{{"partnerList", Array{partner("a", 0), partner("b", 1), partner("c", 0), partner("d", 2)}}}));
        // Only a and c, whose hasPet is 0, are ticked at the start.
        EXPECT_THAT(driver().find(TICK), SizeIs(2));
        // a is cleared; c, now the last one, stays; b is turned down with a toast; d joins, as 2
        // does not bar it; a comes back. Although a was ticked last, the request says "a,c,d".
        for (const char* name : {"a", "c", "b", "d", "a"}) {
            tap(name);
        }
        server.drop(APPLY);
        tap("确定");
        server.reply(APPLY, refusal(1, "邀请太频繁"));
        tap("确定");
        EXPECT_FALSE(isClosed());
        server.restore(APPLY);
        tap("确定");
        EXPECT_EQ(server.requests(APPLY), std::vector(3, Map{{"petId", "pet1"}, {"remoteIds", "a,c,d"}}));
        EXPECT_THAT(toasts(), ElementsAre("ta已经有宠物啦", "网络异常", "邀请太频繁", "已向3位朋友发出邀请"));
        EXPECT_TRUE(isClosed());
    }
}

TEST_F(Pet, WithNobodyToChooseNothingIsSent) {
    openPartners(ok(Map{{"partnerList", Array{partner("a", 1)}}}));
    tap("确定");
    EXPECT_EQ(server.count(APPLY), 0);

    for (const Map& reply : {ok(), refusal(1, "")}) {
        openPartners(reply);
        EXPECT_THAT(texts(), ElementsAre("选择合养人", "暂无合养人", "快去邀请吧"));
    }
    openPartners(ok(Map{{"inviteGoto", R"({"pageName":"Invite","param":{}})"}}));
    EXPECT_TRUE(isClosed());
    EXPECT_EQ(topWindow(), "Invite");
}

TEST_F(Pet, ANameHasOneToSixCharacters) {
    open("pet/nameIndexNuv");
    tryTap("确定");
    type("一二三四五六七");
    EXPECT_TRUE(shows("7/6"));
    tryTap("确定");
    EXPECT_EQ(server.count(NAMING), 0);

    // Five characters and a space make six: the space counts and is sent untrimmed.
    type("一二三四五 ");
    server.drop(NAMING);
    tap("确定");
    server.reply(NAMING, refusal(-1, "内部错误"));
    tap("确定");
    EXPECT_THAT(posted("add_pet_name_success"), IsEmpty());
    EXPECT_FALSE(isLoading());
    // A success that says nothing of its own stays quiet.
    server.reply(NAMING, Map{{"ec", 0}});
    tap("确定");
    EXPECT_EQ(server.last(NAMING), (Map{{"petName", "一二三四五 "}}));
    EXPECT_THAT(toasts(), ElementsAre("网络异常", "网络异常"));
    EXPECT_THAT(posted("add_pet_name_success"), ElementsAre(envelope(15, Map{{"name", "一二三四五 "}})));
    EXPECT_TRUE(isClosed());
}

}  // namespace
}  // namespace kovira
