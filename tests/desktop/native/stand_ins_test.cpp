/*
 * Checks the desktop host's replacements for native services: toasts, login, sharing, contacts,
 * downloads and native pages. Most cases open a blank page, call a service through it and let time
 * pass or settle, because answers may come later than the call. Results are read from callbacks,
 * events, the profile, the window stack and the journal of native calls. Settings on native(),
 * such as outcomes, delays and absent features, are made before the call they are to affect.
 */
#include <QTemporaryDir>

#include "desktop/drive/sighting.h"
#include "host/native/kv_base_utility.h"
#include "host/native/kv_contact_helper.h"
#include "host/native/kv_crop_view_manage.h"
#include "host/native/kv_download_image.h"
#include "host/native/kv_guide_manager.h"
#include "host/native/kv_login_manager.h"
#include "host/native/kv_props_helper.h"
#include "host/native/kv_share_util.h"
#include "host/native/kv_toast.h"
#include "host/native/kv_widget_manage.h"
#include "host/shell/context.h"
#include "support/page_test.h"

namespace kovira {
namespace {

class NativeStandIns : public PageTest {
protected:
    // Toasts live in the shell's overlay and not in a page's window, so the texts are surveyed
    // there.
    std::vector<std::string> overlayTexts() {
        std::vector<std::string> names;
        for (const desktop::Sighting& sighting : desktop::survey(shell().overlay())) {
            names.push_back(sighting.name);
        }
        return names;
    }

    // Gives an empty map when nobody is signed in, so reading a field needs no check first.
    Map userinfo() { return native().profile().value_or(Map()).map("userinfo"); }
};

TEST_F(NativeStandIns, AToastOutlivesItsWindowAndHasItsFullTime) {
    Context& page = openBlankPage();
    page.toast().show("第一条");
    // The first toast has had 1.5 seconds when the second replaces it. At 3 seconds the second
    // must still stand, so the first one's timer may not remove it; at 4 seconds, after 2.5 of its
    // own, it must be gone.
    wait(1.5);
    page.toast().show("第二条");
    // This call is recorded among the toasts but must not replace the text on the screen.
    page.toast().show("");
    page.navigator().close();
    wait(1.5);
    EXPECT_THAT(overlayTexts(), ElementsAre("第二条"));
    wait(1);
    EXPECT_THAT(overlayTexts(), IsEmpty());
    EXPECT_THAT(toasts(), ElementsAre("第一条", "第二条", ""));
}

TEST_F(NativeStandIns, TheLoadingIndicatorBlocksAndIsNotCounted) {
    KVToast& toast = openBlankPage().toast();
    toast.showLoading();
    // Asked for twice and ended once below: a counter would leave the indicator up and the second
    // back would not close the page.
    toast.forceShowLoading();
    back();
    EXPECT_TRUE(isLoading());
    ASSERT_FALSE(isClosed());

    toast.endLoading();
    back();
    EXPECT_FALSE(isLoading());
    EXPECT_TRUE(isClosed());
}

TEST_F(NativeStandIns, AnOperationSucceedsFailsIsLateOrNeverAnswers) {
    Context& page = openBlankPage();
    std::vector<std::string> heard;
    const auto render = [&](Outcome outcome, double seconds) {
        native().behave("KVPropsHelper.addMask", outcome);
        // The delay is in seconds of the test's clock, which wait moves on.
        native().delay("KVPropsHelper.addMask", seconds);
        page.native().propsHelper().addMask("post.mp4", "prop.zip", "video", [&](bool success, const Map& result) {
            heard.emplace_back(success && result.has("url") && result.has("cover") ? "rendered" : "failed");
        });
    };
    render(Outcome::Succeed, 130);
    render(Outcome::Never, 1);
    render(Outcome::Fail, 1);
    // The page closes with three operations still open, and their answers must arrive all the
    // same.
    page.navigator().close();
    // At 120 seconds only the failure set for 1 second has come. Another 20 pass the 130 of the
    // slow success, and the operation set to Never is still not heard.
    wait(120);
    EXPECT_THAT(heard, ElementsAre("failed"));
    wait(20);
    EXPECT_THAT(heard, ElementsAre("failed", "rendered"));
    // A name that is not known throws, so a misspelt operation cannot leave a test running on
    // default behaviour unnoticed.
    EXPECT_THROW(native().behave("KVPropsHelper.adMask", Outcome::Fail), std::invalid_argument);
}

TEST_F(NativeStandIns, WhatAnOlderHostLacksDoesNothing) {
    Context& page = openBlankPage();
    // Without this fact isInstalled would be false anyway; with it, the false below can only come
    // from the missing feature.
    native().set(Fact::WidgetInstalled);
    // A feature can be taken away as a whole or one method at a time, as the last name shows.
    for (const char* name : {"KVToast", "KVWidgetManage", "KVBaseUtility.sharedAppOpenUrl"}) {
        native().behave(name, Outcome::Absent);
    }
    page.toast().show("你好");
    page.utility().sharedAppOpenUrl("https://store.example/app");
    EXPECT_FALSE(page.native().has(NativeFeature::WidgetManage));
    EXPECT_TRUE(page.native().has(NativeFeature::MediaSelector));
    EXPECT_FALSE(page.native().widgetManage().isInstalled());
    EXPECT_THAT(toasts(), IsEmpty());
    EXPECT_THAT(journal.nativeCalls, IsEmpty());
}

TEST_F(NativeStandIns, OnlyWebAndAppStoreAddressesOpenOutside) {
    Context& page = openBlankPage();
    for (const char* address :
         {"file:///etc/passwd", "/bin/sh", "javascript:go()", "", "https://a.example/b", "itms-apps://a.example/app"}) {
        // Refused addresses leave no trace in the journal, so the two recorded calls are the only
        // ones let through.
        page.utility().sharedAppOpenUrl(address);
    }
    EXPECT_THAT(called("KVBaseUtility.sharedAppOpenUrl"),
                ElementsAre(Array{"https://a.example/b"}, Array{"itms-apps://a.example/app"}));
}

TEST_F(NativeStandIns, ANewUserSignsUpOnceAndThenComesInByOneTap) {
    native().setProfile(std::nullopt);
    Context& page = openBlankPage();
    KVLoginManager& logins = page.native().loginManager();
    const Map secrets{{"phoneNumber", "13912345678"}, {"verifyCode", "246810"}};
    const std::size_t windowsBefore = shell().windows().size();
    logins.login(secrets);
    // A repeated login while the registration page is opening must not stack a second window.
    logins.login(secrets);
    settle();
    EXPECT_EQ(topWindow(), "Login/RegisterIndexNuv");
    EXPECT_EQ(shell().windows().size(), windowsBefore + 1);
    EXPECT_FALSE(native().profile());
    // The calls are recorded without their arguments, which keeps the phone number and the code
    // out of the journal.
    EXPECT_THAT(called("KVLoginManager.login"), ElementsAre(Array(), Array()));

    logins.registerComplete({{"name", "小新"}, {"avatar_url", "https://a.example/me.png"}});
    EXPECT_EQ(userinfo().text("name"), "小新");

    page.utility().logoutAction();
    // A late save after logging out must not sign the user in again, so the profile stays empty.
    page.utility().saveUserProfileMap({{"userinfo", Map{{"userId", "u1"}}}});
    settle();
    EXPECT_FALSE(native().profile());
    EXPECT_EQ(topWindow(), "Login/guideIndexNuv");
    EXPECT_EQ(shell().windows().size(), 1U);

    Native& launch = openBlankPage().native();
    // The callback is given parameters for the one-tap login, which are handed on unchanged;
    // signing in then replaces the login window with the home page.
    launch.guideManager().gotoLogin([&](bool isOneKey, const Map& params) {
        if (isOneKey) launch.loginManager().oneKeyLogin(params);
    });
    settle();
    EXPECT_EQ(topWindow(), "KVHomeMainPage");
    EXPECT_EQ(shell().windows().size(), 1U);
    EXPECT_EQ(userinfo().text("userId"), "u1");
}

TEST_F(NativeStandIns, TheAvatarMenuAnnouncesANewAvatar) {
    Context& page = openBlankPage();
    std::vector<std::string> announced;
    page.events().listen("USER_AVATAR_UPLOAD_COMPLETE",
                         [&](const Map& event) { announced.push_back(event.map("event_msg").text("url")); });
    // Reads the profile at the moment of the event, so the new avatar has to be stored before the
    // event is sent.
    page.events().listen("USER_INFORMATION_UPDATE_COMPLETE",
                         [&](const Map&) { announced.push_back(userinfo().text("avatar")); });

    page.native().cropViewManage().showAvatarMenuFromRegister();
    tap("拍照");
    page.native().cropViewManage().showAvatarMenu();
    tap("从相册选择");
    // Both listeners write into one list, so two entries mean that every pick was announced by one
    // event and not by both.
    EXPECT_THAT(announced,
                ElementsAre(testing::EndsWith("/avatar/avatar1.png"), testing::EndsWith("/avatar/avatar2.png")));
}

TEST_F(NativeStandIns, SharingLeavesTheAppAndReturnsButCopyingDoesNot) {
    Context& page = openBlankPage();
    int returns = 0;
    // The count is not reset between channels: it becomes 1 after wechat and has to stay 1 after
    // copy.
    page.window().onForeground([&] { ++returns; });
    for (const char* channel : {"wechat", "copy"}) {
        page.native().shareUtil().shareCode("friend_page_top", channel, "{}");
        settle();
        EXPECT_EQ(returns, 1);
    }
}

TEST_F(NativeStandIns, OnlyTheUserCanGrantTheAddressBook) {
    KVContactHelper& contacts = openBlankPage().native().contactHelper();
    // The pass without the user comes first, while no permission has been granted yet.
    for (const bool userTriggered : {false, true}) {
        std::optional<bool> uploaded;
        contacts.uploadContact(userTriggered, [&](bool success) { uploaded = success; });
        settle();
        // An empty optional is not equal to false, so a callback that never came fails this check
        // too.
        EXPECT_EQ(uploaded, userTriggered);
        EXPECT_EQ(contacts.hasContactReadPermission(), userTriggered);
    }
}

TEST_F(NativeStandIns, APictureIsSavedInTheHostsOwnFolder) {
    const QTemporaryDir folder;
    // Set before the page opens. The temporary folder is deleted with its contents at the end of
    // the test, so the saved file must be examined before that.
    native().options().filesFolder = folder.path().toStdString();
    server.lose("lost.jpg");
    KVDownloadImage& downloader = openBlankPage().native().imageDownloader();
    std::vector<Map> results;
    for (const std::string name : {"sea.jpg", "lost.jpg"}) {
        downloader.downloadImage(native().options().mediaHost + "/photo/" + name,
                                 [&](const Map& result) { results.push_back(result); });
        // Settling after every request keeps the results in the order of the names.
        settle();
    }
    ASSERT_THAT(results, SizeIs(2));
    const std::filesystem::path saved = results[0].text("filePath");
    EXPECT_EQ(results[0].text("finish"), "1");
    EXPECT_EQ(saved.parent_path(), native().options().filesFolder);
    EXPECT_GT(std::filesystem::file_size(saved), 0);
    EXPECT_EQ(results[1].text("finish"), "0");
}

TEST_F(NativeStandIns, ANativeRouteShowsItsNameAndParameters) {
    openRoute({"GroupChatPage", {{"groupId", 42}}});
    EXPECT_THAT(texts(), testing::IsSupersetOf({"GroupChatPage", "groupId", "42"}));
    tap("返回");
    EXPECT_NE(topWindow(), "GroupChatPage");
}

TEST_F(NativeStandIns, ThePostViewerDeletesOnlyTheUsersOwnPost) {
    Array heard;
    openBlankPage().events().listen("DELETE_FEED",
                                    [heard](const Map& envelope) mutable { heard.add(envelope.get("event_msg")); });
    openRoute({"KVPersonalFeed", {{"relation", "friend"}, {"feedId", "p1"}}});
    EXPECT_FALSE(shows("删除这条Kovira"));
    openRoute({"KVPersonalFeed", {{"relation", "self"}, {"feedId", "p2"}}});
    tap("删除这条Kovira");
    // Only the second post appears, by its id alone, so viewing the friend's post sent no event.
    EXPECT_EQ(heard, Array().add(Map{{"id", "p2"}}));
}

}  // namespace
}  // namespace kovira
