/*
 * Edits a nickname, a remark and an avatar, and checks that a change shows only after the server
 * has taken it. Success is followed from the request to the cached profile, the posted event and
 * the page; failure must leave the cache as it was. The cached and the server's user are compared
 * whole, so a field lost on the way also shows.
 */
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* UPDATE_USER = "/ext/kovira/user/updateV2";
constexpr const char* SET_REMARK = "/ext/kovira/relation/setRemark";
constexpr const char* PROFILE_CHANGED = "USER_INFORMATION_UPDATE_COMPLETE";

class EditProfile : public PageTest {
protected:
    // With no cached profile this is an empty map, not an error.
    Map cachedUser() { return native().profile().value_or(Map()).map("userinfo"); }
    Map serversUser() { return server.sample().signedInProfile().map("userinfo"); }
};

TEST_F(EditProfile, ANewNicknameReachesTheServerTheCacheAndThePage) {
    open("KVEditInformation");
    const Map before = cachedUser();
    tap("昵称");
    EXPECT_THAT(opened("EditNamePage"), ElementsAre(Map{{"source", "profile"}}));
    EXPECT_TRUE(shows("修改昵称") && shows("3/15"));
    // An empty name, the unchanged one and one of 16 characters must all send nothing. The single
    // request checked below proves it, as the name that passes has exactly 15.
    for (const char* unfit : {"", "林小满", "一二三四五六七八九十一二三四五六"}) {
        type(unfit);
        tryTap("保存");
    }

    const char* name = "一二三四五六七八九十一二三四五";
    type(name);
    tap("保存");
    EXPECT_THAT(server.requests(UPDATE_USER), ElementsAre(Map{{"name", name}}));
    EXPECT_THAT(posted(PROFILE_CHANGED), Contains(envelope(15)));
    EXPECT_THAT(texts(), ElementsAre("编辑资料", "昵称", name));
    EXPECT_EQ(cachedUser(), before.clone().put("name", name));
    EXPECT_EQ(cachedUser(), serversUser());

    tap("icon_back");
    EXPECT_TRUE(isClosed());
}

TEST_F(EditProfile, AFailedSaveChangesNothingAndCanBeTriedAgain) {
    open("EditNamePage");
    type("小满");
    server.reply(UPDATE_USER, refusal(1, "昵称不可用"));
    tap("保存");
    server.drop(UPDATE_USER);
    // With the answer held, the second save is still under way and another tap must not get
    // through.
    server.hold(UPDATE_USER);
    tap("保存");
    EXPECT_FALSE(tryTap("保存"));
    release(UPDATE_USER);

    EXPECT_THAT(toasts(), ElementsAre("昵称不可用", "网络错误"));
    EXPECT_EQ(cachedUser().text("name"), "林小满");
    EXPECT_THAT(journal.events, IsEmpty());
    EXPECT_TRUE(shows("小满"));
    EXPECT_FALSE(isLoading());
}

TEST_F(EditProfile, ARemarkCanBeCleared) {
    openRoute(
        {"EditNamePage", {{"extraInfo", Map{{"showType", "ChangeNoteName"}, {"remoteId", "u2"}, {"remark", "同桌"}}}}});
    EXPECT_TRUE(shows("设置备注") && shows("同桌"));
    // The remark is unchanged here, so this tap must send nothing. Unlike a nickname, a remark may
    // be saved empty.
    tryTap("保存");
    tap("edit_search_clear.png");
    EXPECT_TRUE(shows("请设置备注"));
    tap("保存");

    const Map change{{"remark", ""}, {"remoteId", "u2"}};
    EXPECT_THAT(server.requests(SET_REMARK), ElementsAre(change));
    EXPECT_THAT(posted("USER_INFORMATION_UPDATE_REMARK"), ElementsAre(envelope(15, change)));
    EXPECT_EQ(cachedUser().text("name"), "林小满");
    EXPECT_EQ(topWindow(), "Home");
}

TEST_F(EditProfile, ANewAvatarShowsOnceTheServerHasTakenIt) {
    open("KVEditInformation");
    // Same height as the avatar but at the row's left edge: only the picture itself opens the
    // menu.
    tapAt({20, boxOf("u1.png").center().y});
    EXPECT_THAT(called("KVCropViewManage.showAvatarMenu"), IsEmpty());

    server.drop(UPDATE_USER);
    tap("u1.png");
    tap("拍照");
    EXPECT_TRUE(shows("u1.png"));

    server.restore(UPDATE_USER);
    tap("icon_camera");
    tap("从相册选择");
    EXPECT_TRUE(shows("avatar2.png"));
    EXPECT_EQ(cachedUser(), serversUser());
}

TEST_F(EditProfile, ShowsTheCacheAtOnceAndThenTheRefreshedProfile) {
    native().setProfile(Map());
    // The refresh takes 1, so the page first has to appear without a name or picture.
    native().delay("KVBaseUtility.profileRequest", 1);
    open("KVEditInformation");
    EXPECT_THAT(texts(), ElementsAre("编辑资料", "昵称"));
    wait(1);
    EXPECT_TRUE(shows("林小满") && shows("u1.png"));
}

}  // namespace
}  // namespace kovira
