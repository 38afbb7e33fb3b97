// The activities' calls: the magic props and the pet, the scratch cards and the school contest.

#include "whole/no_answer.h"

namespace kovira {
namespace {

constexpr const char* POP_SHOW = "/ext/kovira/home/popShow";
constexpr const char* FRIEND_LIST = "/ext2/kovira/prop/activity/friendList";
constexpr const char* BUTTON_CLICK = "/ext2/kovira/school/activity/buttonClick";
constexpr const char* CONTRIBUTE = "/ext2/kovira/school/activity/contribute";

Story::Steps tapBeside(std::string name, std::string button) {
    return [name = std::move(name), button = std::move(button)](Story& story) { story.tapBeside(name, button); };
}

Story::Steps openingWith(std::string entry, Map input) {
    return [entry = std::move(entry), input = std::move(input)](Story& story) {
        story.open(entry, {.extraInitMap = input});
    };
}

/// The first edition's home on one of its inner pages.
Story::Steps openingPropsAt(std::string_view pageIndex, const Map& pageData = {}) {
    return openingWith("activityprops/indexNuv", {{"pageIndex", pageIndex}, {"pageData", pageData}});
}

/// The first edition's home as the server's state of the user has it.
Story::Steps openingPropsHome(int type, const Map& scene) {
    return [type, scene](Story& story) {
        story.server.reply("/ext2/kovira/prop/activity/home", ok(Map{{"type", type}, {"scene", scene}}));
        openingPropsAt("start")(story);
    };
}

/// The second edition's catalogue in a mode, with one prop, "A", selected.
Story::Steps openingCatalogue(std::string_view type) {
    return [type = std::string(type)](Story& story) {
        const Map info{{"id", "A"}, {"name", "A"}, {"video", "A.mp4"}, {"zipUrl", "A.zip"}, {"duration", 3}};
        story.server.reply("/ext2/kovira/prop/activity/v2/home",
                           ok(Map{{"scene", Array{Map{{"propInfo", info}, {"buttonText", "用A"}, {"checked", 1}}}}}));
        const Map pageData{{"remoteId", "u3"}, {"feedId", "f1"}, {"feedType", "1"}, {"src", "post.jpg"}};
        story.open("activityprops2/indexNuv",
                   {.extraInitMap = {{"pageSource", "chat"}, {"type", type}, {"pageData", pageData}}});
        story.wait(1.5);
    };
}

Story::Steps namingThePet() {
    return [](Story& story) {
        story.type("团子");
        story.tap("确定");
    };
}

Story::Steps choosingAPost() {
    return [](Story& story) {
        story.tap("u1-p2.jpg");
        story.tap("立即投稿");
    };
}

INSTANTIATE_TEST_SUITE_P(
    Props, NoAnswer,
    testing::Values(
        Call{.name = "Home", .path = "/ext2/kovira/prop/activity/home", .steps = openingPropsAt("start")},
        Call{.name = "Redraw",
             .path = "/ext2/kovira/prop/activity/home",
             .steps =
                 [](Story& story) {
                     openingPropsAt("start")(story);
                     story.wait(3.5);
                 },
             .act = tappingOn("重抽")},
        Call{.name = "AskForHelp",
             .path = "/ext2/kovira/prop/activity/proxyHitNotice",
             .steps = openingPropsHome(3, {{"friendList", Array{Map{{"userId", "u2"}, {"userName", "同学2"}}}}}),
             .act = tapBeside("同学2", "求助"),
             .again = tapBeside("同学2", "求助")},
        Call{.name = "FriendsToCastOn", .path = FRIEND_LIST, .steps = openingPropsAt("chooseFriend")},
        Call{.name = "PostCheck",
             .path = "/ext2/kovira/prop/activity/visibleFeed",
             .steps = openingPropsAt("chooseFriend"),
             .act = tapBeside("苏念", "施法"),
             .again = tapBeside("苏念", "施法")},
        Call{.name = "StoreTheCast",
             .path = "/ext2/kovira/prop/activity/updateFeed",
             .steps =
                 [](Story& story) {
                     openingPropsAt("merge", {{"feedId", "f1"}, {"userId", "u7"}, {"propId", "p1"}})(story);
                     story.wait(1.5);
                 }},
        Call{.name = "CatalogueHome",
             .path = "/ext2/kovira/prop/activity/v2/home",
             .steps = opening("activityprops2/indexNuv")},
        Call{.name = "CatalogueShown",
             .path = "/ext2/kovira/prop/activity/v2/magicShow",
             .steps = opening("activityprops2/indexNuv")},
        Call{.name = "CastOntoThePerson",
             .path = "/ext2/kovira/prop/activity/v2/useMagic",
             .steps = openingCatalogue("1"),
             .act = tappingOn("用A"),
             .again = tappingOn("用A")},
        Call{.name = "CastOntoThePost",
             .path = "/ext2/kovira/prop/activity/v2/updateFeed",
             .steps = openingCatalogue("2"),
             .act =
                 [](Story& story) {
                     story.tap("用A");
                     story.wait(1);
                 },
             .again =
                 [](Story& story) {
                     story.tap("用A");
                     story.wait(1);
                 }},
        Call{.name = "PickerFriends", .path = FRIEND_LIST, .steps = opening("activityprops2/chooseFriendIndexNuv")},
        Call{.name = "PickerCasts",
             .path = "/ext2/kovira/prop/activity/v2/useMagic",
             .steps = opening("activityprops2/chooseFriendIndexNuv"),
             .act = tappingOn("转移"),
             .again = tappingOn("转移")},
        Call{.name = "RelaunchGuideShown", .path = POP_SHOW, .steps = opening("activityprops2/guideIndexNuv")}),
    nameOf);

INSTANTIATE_TEST_SUITE_P(Pet, NoAnswer,
                         testing::Values(Call{.name = "CoRaisers",
                                              .path = "/ext2/kovira/pet/activity/propPartnerList",
                                              .steps = opening("pet/chooseParentIndexNuv")},
                                         Call{.name = "ChooseCoRaisers",
                                              .path = "/ext2/kovira/pet/activity/applyPartnerV2",
                                              .steps = opening("pet/chooseParentIndexNuv"),
                                              .act = tappingOn("确定"),
                                              .again = tappingOn("确定")},
                                         Call{.name = "Naming",
                                              .path = "/ext2/kovira/pet/activity/naming",
                                              .steps = opening("pet/nameIndexNuv"),
                                              .act = namingThePet(),
                                              .again = tappingOn("确定")},
                                         Call{.name = "NamingOnAndroid",
                                              .path = "/ext2/kovira/pet/activity/naming",
                                              .steps = opening("pet/nameIndexNuv"),
                                              .act = namingThePet(),
                                              .platform = Platform::Android,
                                              .again = tappingOn("确定")}),
                         nameOf);

INSTANTIATE_TEST_SUITE_P(
    ScratchCards, NoAnswer,
    testing::Values(
        Call{.name = "MakerData",
             .path = "/ext2/kovira/guaguale/activity/createHome",
             .steps = opening("scrapingactivity/makeIndexNuv")},
        Call{.name = "CheckACustomPrize",
             .path = "/ext2/kovira/guaguale/activity/predictCheck",
             .steps = opening("scrapingactivity/makeIndexNuv"),
             .act =
                 [](Story& story) {
                     story.post("CUSTOMTEXT_INFORMATION_UPDATE_TEXT", Map{{"text", "花"}});
                 },
             .again =
                 [](Story& story) {
                     story.post("CUSTOMTEXT_INFORMATION_UPDATE_TEXT", Map{{"text", "花"}});
                 }},
        Call{.name = "Publish",
             .path = "/ext2/kovira/guaguale/activity/createCard",
             .steps = opening("scrapingactivity/makeIndexNuv"),
             .act = tappingOn("发行刮刮乐"),
             .again = tappingOn("发行刮刮乐")},
        Call{.name = "ReceivedCardShown", .path = POP_SHOW, .steps = opening("scrapingactivity/guagualeIndexNuv")},
        Call{.name = "InviteShown", .path = POP_SHOW, .steps = opening("scrapingactivity/inviteIndexNuv")},
        Call{.name = "Invite",
             .path = "/ext2/kovira/guaguale/activity/inviteFriend",
             .steps = opening("scrapingactivity/inviteIndexNuv"),
             .act = tappingOn("我也做一张"),
             .again = tappingOn("我也做一张")},
        Call{.name = "ShareData",
             .path = "/ext/kovira/relation/shareCodeV2",
             .steps = opening("scrapingactivity/shareIndexNuv"),
             .again = tappingOn("微信")},
        Call{.name = "ShareReport",
             .path = "/ext2/kovira/guaguale/activity/shareClick",
             .steps = opening("scrapingactivity/shareIndexNuv"),
             .act = tappingOn("微信")},
        Call{.name = "Scratchers",
             .path = "/ext2/kovira/guaguale/activity/scratchList",
             .steps = opening("scrapingactivity/awardIndexNuv")},
        Call{.name = "MoreScratchers",
             .path = "/ext2/kovira/guaguale/activity/scratchList",
             .steps = opening("scrapingactivity/awardIndexNuv"),
             .act = [](Story& story) { story.scroll(2000); },
             .again =
                 [](Story& story) {
                     story.scroll(-2000);
                     story.scroll(2000);
                 }},
        Call{.name = "PayoutNoticeShown", .path = POP_SHOW, .steps = opening("scrapingactivity/awardFailIndexNuv")}),
    nameOf);

INSTANTIATE_TEST_SUITE_P(
    Contest, NoAnswer,
    testing::Values(
        Call{.name = "EntryGuideShown", .path = POP_SHOW, .steps = opening("contributepage/contributeGuideIndexNuv")},
        Call{.name = "FriendGuideShown", .path = POP_SHOW, .steps = opening("contributepage/friendGuideIndexNuv")},
        Call{.name = "SystemGuideShown", .path = POP_SHOW, .steps = opening("contributepage/systemGuideIndexNuv")},
        Call{.name = "GuideClick",
             .path = BUTTON_CLICK,
             .steps = opening("contributepage/systemGuideIndexNuv"),
             .act = tappingOn("去看看"),
             .again = tappingOn("去看看")},
        Call{.name = "GuideClickOnAndroid",
             .path = BUTTON_CLICK,
             .steps = opening("contributepage/friendGuideIndexNuv"),
             .act = tappingOn("去看看"),
             .platform = Platform::Android,
             .again = tappingOn("去看看")},
        Call{.name = "GuideEntry",
             .path = CONTRIBUTE,
             .steps = openingWith("contributepage/contributeGuideIndexNuv", {{"feedId", "u1-p2"}}),
             .act = tappingOn("立即投稿"),
             .again = tappingOn("立即投稿")},
        Call{.name = "Posts",
             .path = "/ext2/kovira/feed/hisList",
             .steps = opening("contributepage/contributeIndexNuv")},
        Call{.name = "MorePosts",
             .path = "/ext2/kovira/feed/hisList",
             .steps = opening("contributepage/contributeIndexNuv"),
             .act = [](Story& story) { story.scroll(3000); },
             .again =
                 [](Story& story) {
                     story.scroll(-3000);
                     story.scroll(3000);
                 }},
        Call{.name = "Entry",
             .path = CONTRIBUTE,
             .steps = opening("contributepage/contributeIndexNuv"),
             .act = choosingAPost(),
             .again = tappingOn("立即投稿")},
        Call{.name = "SuccessSheetData",
             .path = "/ext2/kovira/school/activity/contributeDone",
             .steps = opening("contributepage/successIndexNuv"),
             .again = tappingOn("去拉票")},
        Call{.name = "Canvass",
             .path = BUTTON_CLICK,
             .steps = opening("contributepage/successIndexNuv"),
             .act = tappingOn("马上拉票"),
             .again = tappingOn("马上拉票")},
        Call{.name = "Tickets",
             .path = "/ext2/kovira/school/activity/voteLevelList",
             .steps = opening("contributepage/votePopupIndexNuv")},
        Call{.name = "Vote",
             .path = "/ext2/kovira/school/activity/vote",
             .steps = opening("contributepage/votePopupIndexNuv"),
             .act = tappingOn("投票"),
             .again = tappingOn("投票")}),
    nameOf);

}  // namespace
}  // namespace kovira
