// The activities' calls: the magic props and the pet, the scratch cards and the school contest. Every client of these
// bundles calls back for a call without an answer. Where the page's failure path shows something, be it only its
// toast, the row checks it; where the page ignores the failure and only releases its mark and indicator, the
// comparison with a call still on its way says as much.

#include <algorithm>

#include "runtime/foundation/base_http_helper.h"
#include "whole/no_answer.h"

namespace kovira {
namespace {

// Builds the rows that the NoAnswer cases run, in four suites: props, pet, scratch cards and
// contest. The functions up front return closures that touch nothing until they are handed a
// Story, so a row is put together when the suite is registered and runs later. Some of them bring
// a page to its call, others check what is shown, toasted, posted, opened or tracked after it.
// What happened is kept in the story, not in the closures, so order matters: a scripted reply
// before the page opens, `act` after `steps`, and `failure` after the call went unanswered.
constexpr const char* POP_SHOW = "/ext/kovira/home/popShow";
// Both editions ask this path for friends: the first edition's "chooseFriend" page and the second
// edition's picker. The two rows differ in the empty text and in the log source of the invite
// sheet.
constexpr const char* FRIEND_LIST = "/ext2/kovira/prop/activity/friendList";
// The contest's guides and its success sheet report a tap here before they go on, so a report
// without an answer must leave the user where they were.
constexpr const char* BUTTON_CLICK = "/ext2/kovira/school/activity/buttonClick";
// Reached in two ways: from the guide, which is given the post's id as input, and from the list of
// posts, where the user chooses one first.
constexpr const char* CONTRIBUTE = "/ext2/kovira/school/activity/contribute";

// The step runs long after this function has returned, so the closure owns both strings. The
// button is found by the name it stands beside: tapBeside("苏念", "施法") means the "施法" in 苏念's row.
// The call inside is the story's own method, not this function again.
Story::Steps tapBeside(std::string name, std::string button) {
    return [name = std::move(name), button = std::move(button)](Story& story) { story.tapBeside(name, button); };
}

// For an entry whose page must be told something. The map is handed over as `extraInitMap` and no
// `urlParams` are set. The closure keeps its copy unchanged, so running the step twice opens the
// page with the same input.
Story::Steps openingWith(std::string entry, Map input) {
    return [entry = std::move(entry), input = std::move(input)](Story& story) {
        story.open(entry, {.extraInitMap = input});
    };
}

/// The first edition's home on one of its inner pages.
Story::Steps openingPropsAt(std::string_view pageIndex, const Map& pageData = {}) {
    // `pageIndex` picks the inner page: "start", "chooseFriend" and "merge" are used below.
    // Without page data, "pageData" is still handed over, as an empty map.
    return openingWith("activityprops/indexNuv", {{"pageIndex", pageIndex}, {"pageData", pageData}});
}

/// The first edition's home as the server's state of the user has it.
Story::Steps openingPropsHome(int type, const Map& scene) {
    // The reply must be scripted before the page opens, because the home asks for its state as it
    // opens. AskForHelp passes type 3 and a scene whose friend list holds 同学2, and then taps "求助"
    // beside that name.
    return [type, scene](Story& story) {
        story.server.reply("/ext2/kovira/prop/activity/home", ok(Map{{"type", type}, {"scene", scene}}));
        openingPropsAt("start")(story);
    };
}

/// The second edition's catalogue in a mode, with one prop, "A", selected.
Story::Steps openingCatalogue(std::string_view type) {
    // The view is copied into a string, as the closure outlives the argument. Of the modes used
    // below, "1" leads to a cast onto a person and "2" to one onto a post.
    return [type = std::string(type)](Story& story) {
        const Map info{{"id", "A"}, {"name", "A"}, {"video", "A.mp4"}, {"zipUrl", "A.zip"}, {"duration", 3}};
        // The button's text "用A" comes from this reply alone, not from the sample, so rows that
        // tap or look for "用A" also prove that the scripted catalogue is the one in view.
        story.server.reply("/ext2/kovira/prop/activity/v2/home",
                           ok(Map{{"scene", Array{Map{{"propInfo", info}, {"buttonText", "用A"}, {"checked", 1}}}}}));
        const Map pageData{{"remoteId", "u3"}, {"feedId", "f1"}, {"feedType", "1"}, {"src", "post.jpg"}};
        story.open("activityprops2/indexNuv",
                   {.extraInitMap = {{"pageSource", "chat"}, {"type", type}, {"pageData", pageData}}});
        // What follows taps "用A", which is there only once the reply has been taken in, so time
        // passes here and not in each row.
        story.wait(1.5);
    };
}

// The typed name stays in the field after a failure, so the rows use this for `act` and a bare tap
// on "确定" for `again`.
Story::Steps namingThePet() {
    return [](Story& story) {
        story.type("团子");
        story.tap("确定");
    };
}

/// Casts the selected prop onto the post, and waits out the video's upload, after which the post is updated.
Story::Steps castingOntoThePost() {
    // The call under test is made after the upload, not by the tap. Without the wait the step
    // would end before there was a call to drop. As `again` the whole way is gone through a second
    // time, upload included.
    return [](Story& story) {
        story.tap("用A");
        story.wait(1);
    };
}

/// The prize editor hands back a prize of the user's own.
Story::Steps enteringACustomPrize() {
    // Posts the editor's event straight to the page, so the editor itself is never opened. The row
    // then checks that "花" is not shown, since a prize that was not checked must not be listed.
    return [](Story& story) { story.post("CUSTOMTEXT_INFORMATION_UPDATE_TEXT", Map{{"text", "花"}}); };
}

/// The first edition's drawn prop, after its draw animation.
Story::Steps openingTheDrawnProp() {
    // "重抽" and "就用它" are tapped right after this step, so the 3.5 seconds must cover the whole
    // draw. If the animation grows longer, this wait and the one in showingTheSamePropAgain have
    // to grow with it.
    return [](Story& story) {
        openingPropsAt("start")(story);
        story.wait(3.5);
    };
}

/// What a call without an answer shows when all that its page does is tell of it.
Story::Steps toldOfOnce() {
    // The match is exact: a second toast, or one with another text, fails it. It therefore fits
    // only rows whose earlier steps leave no toast behind; the rows that come back to a home count
    // the message instead.
    return [](Story& story) { EXPECT_THAT(story.toasts(), ElementsAre(NETWORK_ERROR)); };
}

/// Told of, and `absent`, which only an answer would bring, is not shown.
Story::Steps toldOfWithout(std::string absent) {
    // `absent` has to be a text that a good answer would put in view, or the check proves nothing.
    // "已求助", for one, would take the place of the request after an answer.
    return [absent = std::move(absent)](Story& story) {
        toldOfOnce()(story);
        EXPECT_FALSE(story.shows(absent));
    };
}

/// Told of, and the page stays as it was with `stillShown` in view: nothing opens, closes or is recorded as done.
Story::Steps toldOfAndStaying(std::string stillShown) {
    // Serves the props, the pet, the cards and the contest alike. The text in view is not enough
    // by itself: a page may still show its button while it already closes or records a successful
    // cast, so both are checked as well.
    return [stillShown = std::move(stillShown)](Story& story) {
        toldOfOnce()(story);
        EXPECT_TRUE(story.shows(stillShown));
        EXPECT_FALSE(story.isClosed());
        EXPECT_THAT(story.tracked("se_magic_use_suc_pageshow"), IsEmpty());
    };
}

/// Told of, and a picker without friends offers the invite sheet instead.
Story::Steps invitingFriends(std::string text, std::string logSource) {
    // The empty text is checked before the tap, as the tap opens the sheet. The last check wants
    // exactly one opening with the log source as its sole parameter, which tells the two pickers
    // apart: "1_no_friend" and "2_choose_no_friend".
    return [text = std::move(text), logSource = std::move(logSource)](Story& story) {
        toldOfOnce()(story);
        EXPECT_TRUE(story.shows(text));
        story.tap("邀请朋友");
        EXPECT_THAT(story.opened("InviteAlertViewController"), ElementsAre(Map{{"logSource", logSource}}));
    };
}

/// Told of, and the home shows the drawn prop again, as the last reply had it.
Story::Steps showingTheSamePropAgain(int shownBefore) {
    // `shownBefore` is how often the drawn prop was recorded as shown before the call was dropped.
    // Both rows draw once in their steps, so they pass 1 and expect 1 + 1 = 2 records now: the
    // prop must be shown anew, not just left in view. The unsigned 1U keeps the comparison with
    // size() free of mixed signs.
    return [shownBefore](Story& story) {
        story.wait(3.5);
        // Counts this one message and lets other toasts be, since the steps before may have gone
        // through a cast with toasts of its own.
        EXPECT_EQ(std::ranges::count(story.toasts(), NETWORK_ERROR), 1);
        EXPECT_TRUE(story.shows("抽到了「冠军附体」"));
        EXPECT_TRUE(story.shows("就用它"));
        EXPECT_EQ(story.tracked("prop_activity_drawprop_pageshow").size(), shownBefore + 1U);
    };
}

/// Told of, and nothing is entered: no event, no page opens, the guide or page stays.
Story::Steps enteringNothing() {
    // Entering a post could end in an event for other pages, a web page or the other route, so
    // each of them is ruled out by name. A new way on from a successful entry needs a line of its
    // own here.
    return [](Story& story) {
        EXPECT_THAT(story.toasts(), ElementsAre(NETWORK_ERROR));
        EXPECT_THAT(story.posted("SCHOOLCONTRIBUTERELEASEPUBLISHFINISH"), IsEmpty());
        EXPECT_THAT(story.opened("KVWKWebController"), IsEmpty());
        EXPECT_THAT(story.opened("goto_zyl_page"), IsEmpty());
        EXPECT_FALSE(story.isClosed());
    };
}

/// Told of, and the pet has no name yet: no event, and the page stays.
Story::Steps namedNothing() {
    // The event would tell other pages that the pet is named, so it must wait for an answer.
    // Staying open matters too: `again` taps "确定" on this same page.
    return [](Story& story) {
        toldOfOnce()(story);
        EXPECT_THAT(story.posted("add_pet_name_success"), IsEmpty());
        EXPECT_FALSE(story.isClosed());
    };
}

/// Told of, and the guide stays where it is.
Story::Steps goingNowhere() {
    // The guide opens its web page only after the click was answered. If it went there or closed
    // regardless, `again` would find no "去看看" to tap.
    return [](Story& story) {
        toldOfOnce()(story);
        EXPECT_THAT(story.opened("KVWKWebController"), IsEmpty());
        EXPECT_FALSE(story.isClosed());
    };
}

// The post is known by its picture, "u1-p2.jpg". The first tap merely chooses it; the tap on
// "立即投稿" makes the call.
Story::Steps choosingAPost() {
    return [](Story& story) {
        story.tap("u1-p2.jpg");
        story.tap("立即投稿");
    };
}

// Rows may share a path, but not a name within a suite, as GoogleTest refuses duplicates. The
// designated fields must keep the order in which Call declares them, so `platform` comes before
// `again` and `failure` comes last.
INSTANTIATE_TEST_SUITE_P(
    Props, NoAnswer,
    testing::Values(
        Call{.name = "Home",
             .path = "/ext2/kovira/prop/activity/home",
             .steps = openingPropsAt("start"),
             .failure = toldOfWithout("就用它")},
        Call{.name = "Redraw",
             .path = "/ext2/kovira/prop/activity/home",
             .steps = openingTheDrawnProp(),
             .act = tappingOn("重抽"),
             .failure = showingTheSamePropAgain(1)},
        Call{.name = "HomeAfterACast",
             .path = "/ext2/kovira/prop/activity/home",
             .steps =
                 [](Story& story) {
                     // Goes once through the whole cast: draw, use, choose a friend, and wait
                     // until the result is there. The home's first call is answered on the way, so
                     // the one that "再玩一下" makes is the second, and the drawn prop of the first is
                     // what must come back.
                     openingTheDrawnProp()(story);
                     story.tap("就用它");
                     story.tapBeside("苏念", "施法");
                     story.wait(1.5);
                 },
             .act = tappingOn("再玩一下"),
             .failure = showingTheSamePropAgain(1)},
        Call{.name = "AskForHelp",
             .path = "/ext2/kovira/prop/activity/proxyHitNotice",
             .steps = openingPropsHome(3, {{"friendList", Array{Map{{"userId", "u2"}, {"userName", "同学2"}}}}}),
             .act = tapBeside("同学2", "求助"),
             .again = tapBeside("同学2", "求助"),
             .failure = toldOfWithout("已求助")},
        Call{.name = "FriendsToCastOn",
             .path = FRIEND_LIST,
             .steps = openingPropsAt("chooseFriend"),
             .failure = invitingFriends("还没有朋友可以施法", "1_no_friend")},
        Call{.name = "PostCheck",
             .path = "/ext2/kovira/prop/activity/visibleFeed",
             .steps = openingPropsAt("chooseFriend"),
             .act = tapBeside("苏念", "施法"),
             .again = tapBeside("苏念", "施法"),
             .failure =
                 [](Story& story) {
                     toldOfOnce()(story);
                     // The picker's heading is still in view, so the cast did not go on without
                     // the check and `again` can tap the same friend.
                     EXPECT_TRUE(story.shows("要对谁施法呢"));
                 }},
        Call{.name = "StoreTheCast",
             .path = "/ext2/kovira/prop/activity/updateFeed",
             .steps =
                 [](Story& story) {
                     // Opens the merging page directly, with the ids that the picker would have
                     // handed it. There is no `act`, so these steps have to make the call
                     // themselves, and the wait belongs to them.
                     openingPropsAt("merge", {{"feedId", "f1"}, {"userId", "u7"}, {"propId", "p1"}})(story);
                     story.wait(1.5);
                 },
             .failure =
                 [](Story& story) {
                     // This page tells of the failure in place, with a text and a button to retry,
                     // so here no toast at all is expected, and the text of the running cast must
                     // be gone.
                     EXPECT_TRUE(story.shows("Kovira施法失败"));
                     EXPECT_FALSE(story.shows("№↑×&%¿½★※→（施法中）"));
                     EXPECT_THAT(story.toasts(), IsEmpty());
                     // Counted just before the retry, so that the check below holds however many
                     // calls came before: one tap on "重新施法" must add exactly one.
                     const int stored = story.server.count("/ext2/kovira/prop/activity/updateFeed");
                     story.tap("重新施法");
                     story.wait(1.5);
                     EXPECT_EQ(story.server.count("/ext2/kovira/prop/activity/updateFeed"), stored + 1);
                 }},
        Call{.name = "CatalogueHome",
             .path = "/ext2/kovira/prop/activity/v2/home",
             .steps = opening("activityprops2/indexNuv"),
             .failure =
                 [](Story& story) {
                     toldOfOnce()(story);
                     // The catalogue of a window that has had no reply yet is empty.
                     EXPECT_THAT(story.server.requests("/ext2/kovira/prop/activity/v2/magicShow"),
                                 ElementsAre(Map{{"propIds", ""}}));
                     // The prop of the sample's reply, which would be in view had the call been
                     // answered.
                     EXPECT_FALSE(story.shows("冠军附体"));
                 }},
        Call{.name = "CatalogueHomeAgain",
             .path = "/ext2/kovira/prop/activity/v2/home",
             .steps =
                 [](Story& story) {
                     // The first home call is answered with the scripted catalogue and the cast
                     // succeeds, which brings up "整蛊别人". That tap asks for the home a second time,
                     // and this second call is the one dropped.
                     openingCatalogue("1")(story);
                     story.tap("用A");
                 },
             .act = tappingOn("整蛊别人"),
             .failure =
                 [](Story& story) {
                     story.wait(1.5);
                     EXPECT_EQ(std::ranges::count(story.toasts(), NETWORK_ERROR), 1);
                     // The last reply's catalogue is built again.
                     EXPECT_TRUE(story.shows("用A"));
                     // One report for the first catalogue and one for the rebuilt one. The second
                     // names "A", taken from the last reply, whereas a window that never had a
                     // reply reports an empty list, as in CatalogueHome.
                     EXPECT_EQ(story.server.count("/ext2/kovira/prop/activity/v2/magicShow"), 2);
                     EXPECT_EQ(story.server.last("/ext2/kovira/prop/activity/v2/magicShow"), (Map{{"propIds", "A"}}));
                 }},
        Call{.name = "CatalogueShown",
             .path = "/ext2/kovira/prop/activity/v2/magicShow",
             .steps = opening("activityprops2/indexNuv")},
        Call{.name = "CastOntoThePerson",
             .path = "/ext2/kovira/prop/activity/v2/useMagic",
             .steps = openingCatalogue("1"),
             .act = tappingOn("用A"),
             .again = tappingOn("用A"),
             .failure = toldOfAndStaying("用A")},
        Call{.name = "CastOntoThePost",
             .path = "/ext2/kovira/prop/activity/v2/updateFeed",
             .steps = openingCatalogue("2"),
             .act = castingOntoThePost(),
             .again = castingOntoThePost(),
             .failure =
                 [](Story& story) {
                     // With "用A" still there the user can cast again, which `again` does. The
                     // update event must not go out, as the post has not been changed.
                     toldOfAndStaying("用A")(story);
                     EXPECT_THAT(story.posted("FEED_UPDATE_SUCCESS"), IsEmpty());
                 }},
        Call{.name = "PickerFriends",
             .path = FRIEND_LIST,
             .steps = opening("activityprops2/chooseFriendIndexNuv"),
             .failure = invitingFriends("还没有朋友可以转移", "2_choose_no_friend")},
        Call{.name = "PickerCasts",
             .path = "/ext2/kovira/prop/activity/v2/useMagic",
             .steps = opening("activityprops2/chooseFriendIndexNuv"),
             .act = tappingOn("转移"),
             .again = tappingOn("转移"),
             .failure = toldOfAndStaying("转移")},
        Call{.name = "RelaunchGuideShown", .path = POP_SHOW, .steps = opening("activityprops2/guideIndexNuv")}),
    nameOf);

// Naming runs once on each platform with the same expectations, so a difference between the two
// clients' failure paths would show up as one failing row.
INSTANTIATE_TEST_SUITE_P(Pet, NoAnswer,
                         testing::Values(Call{.name = "CoRaisers",
                                              .path = "/ext2/kovira/pet/activity/propPartnerList",
                                              .steps = opening("pet/chooseParentIndexNuv"),
                                              .failure =
                                                  [](Story& story) {
                                                      toldOfOnce()(story);
                                                      EXPECT_TRUE(story.shows("暂无合养人"));
                                                      EXPECT_TRUE(story.shows("快去邀请吧"));
                                                      // With nobody to choose there is nothing to confirm,
                                                      // so the button must be missing, while in
                                                      // ChooseCoRaisers, where the list was answered, it
                                                      // is there and stays.
                                                      EXPECT_FALSE(story.shows("确定"));
                                                  }},
                                         Call{.name = "ChooseCoRaisers",
                                              .path = "/ext2/kovira/pet/activity/applyPartnerV2",
                                              .steps = opening("pet/chooseParentIndexNuv"),
                                              .act = tappingOn("确定"),
                                              .again = tappingOn("确定"),
                                              .failure = toldOfAndStaying("确定")},
                                         Call{.name = "Naming",
                                              .path = "/ext2/kovira/pet/activity/naming",
                                              .steps = opening("pet/nameIndexNuv"),
                                              .act = namingThePet(),
                                              .again = tappingOn("确定"),
                                              .failure = namedNothing()},
                                         Call{.name = "NamingOnAndroid",
                                              .path = "/ext2/kovira/pet/activity/naming",
                                              .steps = opening("pet/nameIndexNuv"),
                                              .act = namingThePet(),
                                              .platform = Platform::Android,
                                              .again = tappingOn("确定"),
                                              .failure = namedNothing()}),
                         nameOf);

// ShareData has `again` without `act`: its call is made as the sheet opens, and a tap on "微信"
// makes it once more. Having no `failure`, it must look like a call still on its way.
INSTANTIATE_TEST_SUITE_P(
    ScratchCards, NoAnswer,
    testing::Values(
        Call{.name = "MakerData",
             .path = "/ext2/kovira/guaguale/activity/createHome",
             .steps = opening("scrapingactivity/makeIndexNuv"),
             .failure =
                 [](Story& story) {
                     toldOfOnce()(story);
                     // The head cell alone, with its field to type in.
                     EXPECT_TRUE(story.shows("写留言"));
                     EXPECT_TRUE(story.shows("塞些奖品（至多6个）"));
                     // A prize out of the sample's reply; the texts above it are the page's own
                     // and need no answer.
                     EXPECT_FALSE(story.shows("奶茶一杯"));
                     // Typing proves that the field works without the maker's data, not merely
                     // that it is drawn.
                     story.type("周五见");
                     EXPECT_TRUE(story.shows("周五见"));
                 }},
        Call{.name = "CheckACustomPrize",
             .path = "/ext2/kovira/guaguale/activity/predictCheck",
             .steps = opening("scrapingactivity/makeIndexNuv"),
             .act = enteringACustomPrize(),
             .again = enteringACustomPrize(),
             .failure = toldOfWithout("花")},
        Call{.name = "Publish",
             .path = "/ext2/kovira/guaguale/activity/createCard",
             .steps = opening("scrapingactivity/makeIndexNuv"),
             .act = tappingOn("发行刮刮乐"),
             .again = tappingOn("发行刮刮乐"),
             .failure =
                 [](Story& story) {
                     toldOfOnce()(story);
                     // No event and no closing: the card does not exist yet, and the maker must
                     // keep what was entered so that "发行刮刮乐" can be tapped again.
                     EXPECT_THAT(story.posted("CreateCardSuccess"), IsEmpty());
                     EXPECT_FALSE(story.isClosed());
                 }},
        Call{.name = "ReceivedCardShown", .path = POP_SHOW, .steps = opening("scrapingactivity/guagualeIndexNuv")},
        Call{.name = "InviteShown", .path = POP_SHOW, .steps = opening("scrapingactivity/inviteIndexNuv")},
        Call{.name = "Invite",
             .path = "/ext2/kovira/guaguale/activity/inviteFriend",
             .steps = opening("scrapingactivity/inviteIndexNuv"),
             .act = tappingOn("我也做一张"),
             .again = tappingOn("我也做一张"),
             .failure = toldOfAndStaying("我也做一张")},
        Call{.name = "ShareData",
             .path = "/ext/kovira/relation/shareCodeV2",
             .steps = opening("scrapingactivity/shareIndexNuv"),
             .again = tappingOn("微信")},
        Call{.name = "ShareReport",
             .path = "/ext2/kovira/guaguale/activity/shareClick",
             .steps = opening("scrapingactivity/shareIndexNuv"),
             .act = tappingOn("微信"),
             .failure =
                 [](Story& story) {
                     // The share does not wait for the report: it goes out, the sheet closes, and then the toast shows.
                     toldOfOnce()(story);
                     EXPECT_THAT(story.called("KVShareUtil.shareCode"), SizeIs(1));
                     // The one row that expects a closed page, because the share itself went
                     // through and just its report was lost.
                     EXPECT_TRUE(story.isClosed());
                 }},
        Call{.name = "Scratchers",
             .path = "/ext2/kovira/guaguale/activity/scratchList",
             .steps = opening("scrapingactivity/awardIndexNuv"),
             .failure =
                 [](Story& story) {
                     toldOfOnce()(story);
                     // The failure state, for good: no heading, no prize, and nothing asks again.
                     EXPECT_TRUE(story.shows("暂时还没人开奖"));
                     EXPECT_FALSE(story.shows("开奖人"));
                     story.wait(5);
                     // The single request is the one made on opening. A retry or a poll within the
                     // five seconds would make it two.
                     EXPECT_EQ(story.server.count("/ext2/kovira/guaguale/activity/scratchList"), 1);
                 }},
        Call{.name = "MoreScratchers",
             .path = "/ext2/kovira/guaguale/activity/scratchList",
             .steps = opening("scrapingactivity/awardIndexNuv"),
             .act = [](Story& story) { story.scroll(2000); },
             .again =
                 [](Story& story) {
                     // The list already stands at its end, where scrolling further down moves
                     // nothing. Going back up first lets it reach the end anew, which is what asks
                     // for the next page.
                     story.scroll(-2000);
                     story.scroll(2000);
                 }},
        Call{.name = "PayoutNoticeShown", .path = POP_SHOW, .steps = opening("scrapingactivity/awardFailIndexNuv")}),
    nameOf);

// SuccessSheetData makes its call on opening, so it has no `act`, and "去拉票" asks for the data
// again. GuideEntry and Entry make the same call from different pages and share one check.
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
             .again = tappingOn("去看看"),
             .failure = goingNowhere()},
        Call{.name = "GuideClickOnAndroid",
             .path = BUTTON_CLICK,
             .steps = opening("contributepage/friendGuideIndexNuv"),
             .act = tappingOn("去看看"),
             .platform = Platform::Android,
             .again = tappingOn("去看看"),
             .failure = goingNowhere()},
        Call{.name = "GuideEntry",
             .path = CONTRIBUTE,
             .steps = openingWith("contributepage/contributeGuideIndexNuv", {{"feedId", "u1-p2"}}),
             .act = tappingOn("立即投稿"),
             .again = tappingOn("立即投稿"),
             .failure = enteringNothing()},
        Call{.name = "Posts",
             .path = "/ext2/kovira/feed/hisList",
             .steps = opening("contributepage/contributeIndexNuv")},
        Call{.name = "MorePosts",
             .path = "/ext2/kovira/feed/hisList",
             .steps = opening("contributepage/contributeIndexNuv"),
             .act = [](Story& story) { story.scroll(3000); },
             .again =
                 [](Story& story) {
                     // Up and down again, for the same reason as in MoreScratchers; the distance
                     // is larger than there, but the same both ways.
                     story.scroll(-3000);
                     story.scroll(3000);
                 }},
        Call{.name = "Entry",
             .path = CONTRIBUTE,
             .steps = opening("contributepage/contributeIndexNuv"),
             .act = choosingAPost(),
             // The post is still chosen: "立即投稿" sends it again.
             .again = tappingOn("立即投稿"),
             .failure = enteringNothing()},
        Call{.name = "SuccessSheetData",
             .path = "/ext2/kovira/school/activity/contributeDone",
             .steps = opening("contributepage/successIndexNuv"),
             .again = tappingOn("去拉票"),
             .failure = toldOfAndStaying("去拉票")},
        Call{.name = "Canvass",
             .path = BUTTON_CLICK,
             .steps = opening("contributepage/successIndexNuv"),
             .act = tappingOn("马上拉票"),
             .again = tappingOn("马上拉票"),
             .failure =
                 [](Story& story) {
                     toldOfAndStaying("马上拉票")(story);
                     // Canvassing leads to a web page once the click is answered. The sheet
                     // staying in view would not rule out that the page was opened on top of it.
                     EXPECT_THAT(story.opened("KVWKWebController"), IsEmpty());
                 }},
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
