// The sign-in pages' and the comment sheet's calls.

#include "whole/no_answer.h"

namespace kovira {
namespace {

constexpr const char* SEND_CODE = "/ext/kovira/login/sendSmsCode";
constexpr const char* GUIDE = "/ext/kovira/relation/regGuideV2";

/// On the code page, waits out the count-down and asks for a new code.
void resendCode(Story& story) {
    story.open("Login/verifyLoginIndex");
    story.wait(59);
    story.tap("重新获取");
}

/// Fills in the sign-up page and sends it.
void signUp(Story& story) {
    story.open("Login/RegisterIndexNuv");
    story.post("USER_AVATAR_UPLOAD_COMPLETE", {{"url", "https://x/me.png"}, {"filename", "me"}});
    story.type("小新");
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

void inviteSent(Story& story) {
    story.open("RegisterShare/indexNuv");
    story.post("SEND_INVITE_SUCCESS");
}

INSTANTIATE_TEST_SUITE_P(
    SignIn, NoAnswer,
    // The phone number page meets a call without an answer by switching the DNS and trying again, as it meets a
    // refusal: the sign-in tests show it.
    testing::Values(
        Call{.name = "SendCodeAgain", .path = SEND_CODE, .steps = resendCode, .again = tappingOn("重新获取")},
        Call{.name = "SaveProfile", .path = "/ext/kovira/user/update", .steps = signUp, .again = tappingOn("完成注册")},
        Call{.name = "GuideAfterProfile", .path = GUIDE, .steps = signUp},
        Call{.name = "SkipProfile",
             .path = "/ext/kovira/user/profileSkip",
             .steps = skipAvatar,
             .platform = Platform::Android,
             .again = tappingOn("完成注册")},
        Call{.name = "GuideAfterSkip", .path = GUIDE, .steps = skipAvatar, .platform = Platform::Android},
        Call{.name = "InviteStepPopShow",
             .path = "/ext/kovira/home/popShow",
             .steps = opening("RegisterShare/indexNuv")},
        Call{.name = "NewThreshold",
             .path = GUIDE,
             .steps = inviteSent,
             .again = [](Story& story) { story.post("SEND_INVITE_SUCCESS"); }}),
    nameOf);

constexpr const char* SHEET = "feedcomment/indexNuv";

/// Opens the sheet and waits for both lists' first requests.
void openSheet(Story& story) {
    story.open(SHEET);
    story.wait(0.5);
}

void sendComment(Story& story) {
    openSheet(story);
    story.type("好看");
    story.pressReturn();
}

/// Long-presses a comment and picks the action.
void choose(Story& story, std::string_view comment, std::string_view action) {
    story.hold(comment);
    story.tap(action);
}

void reportComment(Story& story) {
    openSheet(story);
    choose(story, "这个晚霞也太好看了吧", "举报");
}

/// Only one's own comment offers "删除" here.
void deleteOwnComment(Story& story) {
    sendComment(story);
    story.wait(0.5);
    choose(story, "好看", "删除");
}

INSTANTIATE_TEST_SUITE_P(
    CommentSheet, NoAnswer,
    testing::Values(Call{.name = "Comments", .path = "/ext2/kovira/feed/comment/list", .steps = openSheet},
                    Call{.name = "Likes", .path = "/ext2/kovira/feed/like/listV3", .steps = openSheet},
                    Call{.name = "Send",
                         .path = "/ext/kovira/feed/comment",
                         .steps = sendComment,
                         .again = [](Story& story) { story.pressReturn(); }},
                    Call{.name = "Report", .path = "/ext2/kovira/feed/comment/report", .steps = reportComment},
                    Call{.name = "Delete", .path = "/ext2/kovira/feed/comment/delete", .steps = deleteOwnComment}),
    nameOf);

}  // namespace
}  // namespace kovira
