// The sign-in pages' and the comment sheet's calls.

#include "runtime/foundation/base_http_helper.h"
#include "whole/no_answer.h"

namespace kovira {
namespace {

constexpr const char* SEND_CODE = "/ext/kovira/login/sendSmsCode";
// Sign-up asks this path after the profile was saved or skipped, and the invitation page asks it
// after an invitation was sent, so three rows lose it at different points.
constexpr const char* GUIDE = "/ext/kovira/relation/regGuideV2";
// The host is told of a finished sign-up by one of two calls: this one after a full profile, the
// next after a skip. The checks below take the expected one as their completion argument.
constexpr const char* REGISTER_COMPLETE = "KVLoginManager.registerComplete";
constexpr const char* REGISTER_FROM_SKIP = "KVLoginManager.registerCompleteFromSkip";

/// On the code page, waits out the count-down and asks for a new code.
void resendCode(Story& story) {
    story.open("Login/verifyLoginIndex");
    story.wait(59);
    // The label can be tapped only once the count-down is over, so the wait cannot be dropped or
    // shortened without losing the request.
    story.tap("重新获取");
}

/// Fills in the sign-up page and sends it.
void signUp(Story& story) {
    story.open("Login/RegisterIndexNuv");
    // The event stands for a finished upload of the picture. Without it the page would have a name
    // alone, which Android sends as a skip, and SaveProfile's path would not be called there.
    story.post("USER_AVATAR_UPLOAD_COMPLETE", {{"url", "https://x/me.png"}, {"filename", "me"}});
    story.type("小新");
    // Return ends the typing before the button is tapped.
    story.pressReturn();
    story.tap("完成注册");
}

/// On Android a name alone is sent as a skip.
void skipAvatar(Story& story) {
    story.open("Login/RegisterIndexNuv");
    story.type("小新");
    story.pressReturn();
    story.tap("完成注册");
}

/// Sign-up goes on to the home page, with no message, once the profile has been taken.
void goesHome(Story& story, std::string_view completion) {
    EXPECT_THAT(story.opened("KVHomeMainPage"), ElementsAre(Map{{"source", "from_register"}}));
    // Losing the guide must not cost the user the account: the host is still told, and told once,
    // that sign-up is complete.
    EXPECT_THAT(story.called(completion), SizeIs(1));
    EXPECT_THAT(story.toasts(), IsEmpty());
}

/// A refused profile leaves the page as it was, with the host's message for the lost call.
void staysToSignUp(Story& story, std::string_view completion) {
    EXPECT_THAT(story.toasts(), ElementsAre(NETWORK_ERROR));
    // Neither the host's completion call nor the home page may come before the server has taken
    // the profile.
    EXPECT_THAT(story.called(completion), IsEmpty());
    EXPECT_THAT(story.opened("KVHomeMainPage"), IsEmpty());
    // The typed name has to stay in its field, since the retry only taps "完成注册".
    EXPECT_TRUE(story.shows("小新"));
}

void inviteSent(Story& story) {
    // The page has to be open before the event is posted, as it is the page that answers it by
    // asking for the guide. The retry posts the event alone.
    story.open("RegisterShare/indexNuv");
    story.post("SEND_INVITE_SUCCESS");
}

// Rows with the same steps lose different requests of one chain. With signUp, SaveProfile loses
// the first and stays on the page, while GuideAfterProfile lets it through, loses the next and
// still goes home. SkipProfile and GuideAfterSkip do the same for skipAvatar.
INSTANTIATE_TEST_SUITE_P(SignIn, NoAnswer,
                         // The phone number page meets a call without an answer by switching the DNS and trying again,
                         // as it meets a refusal: the sign-in tests show it.
                         testing::Values(Call{.name = "SendCodeAgain",
                                              .path = SEND_CODE,
                                              .steps = resendCode,
                                              .again = tappingOn("重新获取"),
                                              .failure =
                                                  [](Story& story) {
                                                      // This page words the failure itself, so the
                                                      // client's NETWORK_ERROR must not appear beside it.
                                                      EXPECT_THAT(story.toasts(), ElementsAre("发送失败"));
                                                      // The label has to be there at once and not a new
                                                      // count-down, because the retry taps it without
                                                      // waiting again.
                                                      EXPECT_TRUE(story.shows("重新获取"));
                                                  }},
                                         Call{.name = "SaveProfile",
                                              .path = "/ext/kovira/user/update",
                                              .steps = signUp,
                                              .again = tappingOn("完成注册"),
                                              .failure = [](Story& story) { staysToSignUp(story, REGISTER_COMPLETE); }},
                                         Call{.name = "GuideAfterProfile",
                                              .path = GUIDE,
                                              .steps = signUp,
                                              .failure = [](Story& story) { goesHome(story, REGISTER_COMPLETE); }},
                                         Call{
                                             .name = "SkipProfile",
                                             .path = "/ext/kovira/user/profileSkip",
                                             .steps = skipAvatar,
                                             .platform = Platform::Android,
                                             .again = tappingOn("完成注册"),
                                             .failure = [](Story& story) { staysToSignUp(story, REGISTER_FROM_SKIP); }},
                                         Call{.name = "GuideAfterSkip",
                                              .path = GUIDE,
                                              .steps = skipAvatar,
                                              .platform = Platform::Android,
                                              .failure = [](Story& story) { goesHome(story, REGISTER_FROM_SKIP); }},
                                         Call{.name = "InviteStepPopShow",
                                              .path = "/ext/kovira/home/popShow",
                                              .steps = opening("RegisterShare/indexNuv")},
                                         Call{.name = "NewThreshold",
                                              .path = GUIDE,
                                              .steps = inviteSent,
                                              .again = [](Story& story) { story.post("SEND_INVITE_SUCCESS"); }}),
                         nameOf);

constexpr const char* SHEET = "feedcomment/indexNuv";
// Opening the sheet, scrolling to earlier comments, and the refreshes after sending and deleting
// all ask this path, so the rows use steps and act to say which of these requests is lost.
constexpr const char* COMMENT_LIST = "/ext2/kovira/feed/comment/list";
/// The sample's newest comment, which stands lowest on the first page.
constexpr const char* NEWEST_COMMENT = "这个晚霞也太好看了吧";
// Shown when the comment tab has no rows. The checks ask for it or for its absence to tell an
// emptied list from a kept one.
constexpr const char* NO_COMMENT = "快去发表你的看法吧";

/// Opens the sheet and waits for both lists' first requests.
void openSheet(Story& story) {
    story.open(SHEET);
    // Rows with an act need the first page in place before it starts; otherwise the opening's own
    // request could be the one left without an answer.
    story.wait(0.5);
}

// Kept apart from sendComment because RefreshAfterSend needs it as an act on a sheet already
// loaded: there the comment is taken and the list request after it is lost. The Send row loses the
// comment itself.
void typeAndSend(Story& story) {
    story.type("好看");
    story.pressReturn();
}

void sendComment(Story& story) {
    openSheet(story);
    typeAndSend(story);
}

/// Long-presses a comment and picks the action.
void choose(Story& story, std::string_view comment, std::string_view action) {
    // The comment is found by its text, and the hold has to come first, as it brings up the
    // actions.
    story.hold(comment);
    story.tap(action);
}

// The newest comment is on the first page, so it can be held without scrolling.
void reportComment(Story& story) {
    openSheet(story);
    choose(story, NEWEST_COMMENT, "举报");
}

/// Only one's own comment offers "删除" here.
void deleteOwnComment(Story& story) {
    sendComment(story);
    // The new comment has to be listed before it can be held, and it gets there only after the
    // sending and the refresh that follows it.
    story.wait(0.5);
    choose(story, "好看", "删除");
}

/// A post whose only comment is the user's own.
void openAtOwnComment(Story& story) {
    // The reply must be set before the sheet opens, because opening asks for the list. It holds a
    // single comment by u1, the signed-in user, so "删除" is offered and deleting it brings the
    // total from 1 to 0.
    story.server.reply(COMMENT_LIST, ok(Map{{"list", Array{Map{{"commentId", "m1"},
                                                               {"content", "我的一条"},
                                                               {"user", Map{{"userId", "u1"}, {"name", "我"}}}}}},
                                            {"total", 1}}));
    openSheet(story);
    // The steps end with the actions open, so that "删除" alone is the act and the refresh it causes
    // is the request lost.
    story.hold("我的一条");
}

/// Turns to the like tab, whichever count it reads.
void showLikes(Story& story) {
    for (const std::string& text : story.texts()) {
        // A prefix is enough, as the tab may carry a count after the word: "喜欢" and "喜欢 3" both
        // match. The comma runs the tap and then the wait, and the return ends the search at the
        // first match.
        if (text.starts_with("喜欢")) return story.tap(text), story.wait(1);
    }
    // Reached only when no text matched. It marks the test as failed but does not stop it, so the
    // caller's next check still runs.
    ADD_FAILURE() << "no like tab";
}

/// The comment tab, emptied for a first page that never came: only its empty row, and the toast.
void showsNoComment(Story& story) {
    EXPECT_TRUE(story.shows(NO_COMMENT));
    // After a sending this comment had already been on the sheet, so its absence shows that a
    // refresh clears the old rows before the new page comes.
    EXPECT_FALSE(story.shows(NEWEST_COMMENT));
    EXPECT_THAT(story.toasts(), ElementsAre(NETWORK_ERROR));
}

/// Nothing changed but the toast.
void keepsTheComments(Story& story) {
    // A lost report must neither hide the comment nor empty the list.
    EXPECT_TRUE(story.shows(NEWEST_COMMENT));
    EXPECT_FALSE(story.shows(NO_COMMENT));
    EXPECT_THAT(story.toasts(), ElementsAre(NETWORK_ERROR));
}

// In the rows without an act, the request lost is sent by the steps themselves. Report and Delete
// name no retry, as the comment would first have to be held again.
INSTANTIATE_TEST_SUITE_P(
    CommentSheet, NoAnswer,
    testing::Values(Call{.name = "Comments", .path = COMMENT_LIST, .steps = openSheet, .failure = showsNoComment},
                    Call{.name = "EarlierComments",
                         .path = COMMENT_LIST,
                         .steps = openSheet,
                         .act = [](Story& story) { story.scroll(-10000); },
                         .again =
                             [](Story& story) {
                                 // The list stands at its top after the act, so it has to leave it
                                 // before a second scroll up can ask for earlier comments.
                                 story.scroll(10000);
                                 story.scroll(-10000);
                             },
                         .failure =
                             [](Story& story) {
                                 // The newest comment stands lowest and may be out of view up
                                 // here, so the check asks only that the rows were not replaced by
                                 // the empty one.
                                 EXPECT_FALSE(story.shows(NO_COMMENT));
                                 EXPECT_THAT(story.toasts(), ElementsAre(NETWORK_ERROR));
                             }},
                    Call{.name = "RefreshAfterSend",
                         .path = COMMENT_LIST,
                         .steps = openSheet,
                         .act = typeAndSend,
                         .failure = showsNoComment},
                    Call{.name = "RefreshAfterDeletingTheLast",
                         .path = COMMENT_LIST,
                         .steps = openAtOwnComment,
                         .act = tappingOn("删除"),
                         .failure =
                             [](Story& story) {
                                 EXPECT_FALSE(story.shows("我的一条"));
                                 // Nothing is left to show after the only comment went, so the
                                 // empty row is right even though the refresh failed.
                                 EXPECT_TRUE(story.shows(NO_COMMENT));
                                 EXPECT_THAT(story.toasts(), ElementsAre(NETWORK_ERROR));
                             }},
                    Call{.name = "Likes",
                         .path = "/ext2/kovira/feed/like/listV3",
                         .steps = openSheet,
                         .failure =
                             [](Story& story) {
                                 // Checked before the tab is turned, so the toast is known to come
                                 // from the request sent on opening.
                                 EXPECT_THAT(story.toasts(), ElementsAre(NETWORK_ERROR));
                                 showLikes(story);
                                 EXPECT_TRUE(story.shows("暂无内容"));
                             }},
                    Call{.name = "Send",
                         .path = "/ext/kovira/feed/comment",
                         .steps = sendComment,
                         .again = [](Story& story) { story.pressReturn(); },
                         .failure =
                             [](Story& story) {
                                 EXPECT_THAT(story.toasts(), ElementsAre(NETWORK_ERROR));
                                 // The text has to stay after the failure, because the retry only
                                 // presses return and would otherwise have nothing to send.
                                 EXPECT_TRUE(story.shows("好看"));
                             }},
                    Call{.name = "Report",
                         .path = "/ext2/kovira/feed/comment/report",
                         .steps = reportComment,
                         .failure = keepsTheComments},
                    Call{.name = "Delete",
                         .path = "/ext2/kovira/feed/comment/delete",
                         .steps = deleteOwnComment,
                         .failure =
                             [](Story& story) {
                                 // The comment may leave the list only once the server has agreed
                                 // to its deletion.
                                 EXPECT_TRUE(story.shows("好看"));
                                 EXPECT_THAT(story.toasts(), ElementsAre(NETWORK_ERROR));
                             }}),
    nameOf);

}  // namespace
}  // namespace kovira
