/*
 * Runs the notification list against a scripted server and checks which rows appear, when further
 * pages are requested and what thanks, replies and taps lead to. The small builders at the top
 * make records and page answers; a test hands these to the server, usually before it opens the
 * page, because opening already asks for the first page. Where timing matters, answers are held
 * back and released by hand. Several tests send a value of the wrong type, such as a status as
 * text, to fix that it counts as missing or unknown.
 */
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* PAGE = "notificationlist/indexNuv";
constexpr const char* LIST = "/ext/kovira/notify/schoolInteract";
constexpr const char* THANK = "/ext/kovira/notify/schoolReply";
constexpr const char* SEND = "/ext/kovira/feed/comment";
constexpr const char* ZYL_COUNT = "REFRESH_SCHOOL_ZYL_COUNT";
constexpr const char* NATIVE_COUNT = "REFRESH_SCHOOL_NATIVE_COUNT";

// The numbers are what the server sends, running from Text = 1 to Button = 6. The tests use 0 and
// 7 as themes the page does not know, so a new theme at the end would break that.
enum Theme { Text = 1, Comment, LoadMore, NoMore, Thanks, Button };

/// A notification whose text is its id too.
Map item(int theme, const std::string& text, const Map& further = {}) {
    // The further fields go into the source, next to the text, and not beside the theme.
    return {{"theme", theme}, {"source", Map{{"text", text}, {"notifyId", text}}.putAll(further)}};
}

/// Notifications named "<prefix>1" and on.
Array items(int theme, const std::string& prefix, int count, const Map& further = {}) {
    Array list;
    for (int n = 1; n <= count; ++n) {
        list.add(item(theme, prefix + std::to_string(n), further));
    }
    return list;
}

Map lastPage(const Array& lists) {
    // With neither "remain" nor a cursor, the page has nothing left to ask for.
    return ok(Map{{"lists", lists}});
}

Map pageBefore(const std::string& cursor, const Array& lists) {
    // The cursor is what the next request must send back as "nextPageParams".
    return ok(Map{{"lists", lists}, {"remain", 1}, {"nextPageParams", cursor}});
}

std::string routeTo(const std::string& pageName) {
    // Records carry their routes as text, so a route is serialized before it goes into one.
    return Route{pageName}.toText();
}

class Notifications : public PageTest {
protected:
    void openWith(const Array& lists) {
        // The answer has to be in place first, since opening the page sends the request.
        server.reply(LIST, lastPage(lists));
        open(PAGE);
    }

    /// The texts in view below the title.
    std::vector<std::string> rows() {
        std::vector<std::string> found = texts();
        std::erase_if(found, [](const std::string& text) { return text.empty() || text == "校园互动"; });
        return found;
    }

    /// The page that a tap opens, which is closed again; empty if it opens none.
    std::string destinationOf(std::string_view name) {
        tap(name);
        // If the list is still on top, the tap opened nothing. Otherwise the new page is closed,
        // so that several parts of one row can be tried in turn.
        std::string top = topWindow();
        if (top == PAGE) return {};
        back();
        wait(0.5);
        return top;
    }
};

TEST_F(Notifications, TheSampleCanBeThankedAndReadToItsEnd) {
    open(PAGE, {.extraInitMap = {{"source", "push"}}});
    EXPECT_THAT(tracked("school_notification_pageshow"), ElementsAre(Map{{"source", "push"}}));
    tap("感谢TA");
    EXPECT_THAT(toasts(), ElementsAre("已送出感谢"));
    // The second tap falls on a row already thanked and must send nothing, hence the single
    // request below.
    tap("已感谢");
    EXPECT_THAT(server.requests(THANK), ElementsAre(Map{{"notifyId", "n2"}}));

    tap("查看更早的互动");
    scrollTo("没有更多了");
    // Only the first request carries isFirstPage 1 and an empty cursor; the later ones send the
    // cursor of the page before.
    EXPECT_THAT(server.requests(LIST), ElementsAre(Map{{"nextPageParams", ""}, {"isFirstPage", 1}},
                                                   Map{{"nextPageParams", "0"}, {"isFirstPage", 0}},
                                                   Map{{"nextPageParams", "12"}, {"isFirstPage", 0}}));
    scroll(-10000);
    // The mark outlives scrolling to the end of the list and back.
    EXPECT_TRUE(shows("已感谢"));
}

TEST_F(Notifications, RowsBehindALoadMoreRowWaitForItsTap) {
    // Only what comes before the first load-more row shows at the start. Theme 7 is unknown, so
    // its row never appears.
    server.reply(LIST, pageBefore("next", {item(Text, "一"), item(LoadMore, "更多"), item(Text, "二"), item(7, "未知"),
                                           item(LoadMore, "再多"), item(Text, "三")}));
    open(PAGE);
    EXPECT_THAT(rows(), ElementsAre("一", "更多"));
    EXPECT_EQ(server.count(LIST), 1);

    server.reply(LIST, lastPage({item(NoMore, "完")}));
    // Tapping at x = 5, far from the label, shows that the row reacts across its width.
    tapAt({5, boxOf("更多").center().y});
    // One tap reveals everything held back, even "三" behind the second load-more row, and fetches
    // the next page. The second row then hides nothing, so its tap only removes it and the count
    // stays at 2.
    EXPECT_THAT(rows(), ElementsAre("一", "二", "再多", "三", "完"));
    tap("再多");
    EXPECT_THAT(rows(), ElementsAre("一", "二", "三", "完"));
    EXPECT_EQ(server.count(LIST), 2);
}

TEST_F(Notifications, TheLastRowsAskForOnePageAtATimeAndAgainAfterAFailure) {
    server.reply(LIST, pageBefore("next", items(Text, "旧", 20)));
    open(PAGE);
    scrollTo("旧12");
    // Row 12 of 20 is still too far from the end to ask for more; row 18 is near enough.
    EXPECT_EQ(server.count(LIST), 1);

    // Holding the answer keeps the request pending, so scrolling on to the very end must not send
    // another.
    server.hold(LIST);
    scrollTo("旧18");
    scroll(10000);
    EXPECT_EQ(server.count(LIST), 2);
    server.drop(LIST);
    release(LIST);
    EXPECT_THAT(toasts(), ElementsAre("网络异常"));

    // A failure neither retries by itself nor moves the cursor. Coming back to the end asks again,
    // still with "next".
    scroll(-10000);
    scroll(10000);
    EXPECT_EQ(server.count(LIST), 3);
    EXPECT_EQ(server.last(LIST), (Map{{"nextPageParams", "next"}, {"isFirstPage", 0}}));
}

TEST_F(Notifications, AShortPageAsksForTheNextAndAnEmptyOneAsksAtOnce) {
    // The hold stays in force across releases: each release answers the pending request, and the
    // request that follows waits in turn. This lets the count be checked page by page.
    server.hold(LIST);
    open(PAGE);
    server.reply(LIST, pageBefore("next", items(Text, "行", 2)));
    release(LIST);
    // Two rows leave the end of the list in view, so the next page is requested without any
    // scrolling.
    EXPECT_EQ(server.count(LIST), 2);
    // A page without rows that hands back the cursor it was sent, while more remain.
    server.reply(LIST, pageBefore("next", {}));
    release(LIST);
    EXPECT_EQ(server.count(LIST), 3);
    EXPECT_EQ(server.last(LIST), (Map{{"nextPageParams", "next"}, {"isFirstPage", 0}}));
    EXPECT_THAT(rows(), ElementsAre("行1", "行2"));

    // Behind a load-more row only its tap asks, even after a page that handed back the cursor it was sent.
    server.reply(LIST, pageBefore("next", {item(LoadMore, "更多"), item(Text, "行3")}));
    release(LIST);
    // The new load-more row stops the automatic requests, so the count rests at 3 until the tap
    // makes it 4.
    EXPECT_EQ(server.count(LIST), 3);
    tap("更多");
    EXPECT_THAT(rows(), ElementsAre("行1", "行2", "行3"));
    EXPECT_EQ(server.count(LIST), 4);
}

TEST_F(Notifications, OnlyASuccessfulFirstPageWithoutRowsShowsTheEmptyState) {
    server.reply(LIST, refusal(500, "稍后再试"));
    open(PAGE);
    // After a failed first page there are no rows and no empty state either, only the server's
    // message.
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_THAT(toasts(), ElementsAre("稍后再试"));

    startOn(Platform::Android);
    // None of the three entries is usable: an unknown theme, a theme sent as text and something
    // that is no record. The empty state appears although more pages remain, and no second request
    // follows.
    server.reply(LIST, pageBefore("next", {item(0, "未知"), Map{{"theme", "1"}}, "不是记录"}));
    open(PAGE);
    EXPECT_THAT(rows(), ElementsAre("暂无校园互动", "快去发布校园Kovira吧"));
    EXPECT_EQ(server.count(LIST), 1);
}

TEST_F(Notifications, ClosingReportsTheTimeOfAFirstRowThatIsANotification) {
    // An absent second value means that nothing may be posted, which differs from 0, the time
    // reported when the first row has none. The time is passed on as it came, so "17" stays text,
    // and the 9 of the second row is ignored.
    const std::vector<std::pair<Array, Value>> cases{
        {{item(Text, "一", {{"eventTime", "17"}}), item(Text, "二", {{"eventTime", 9}})}, "17"},
        {{item(Thanks, "一")}, 0},
        {{item(LoadMore, "更多"), item(Text, "一")}, {}},
        {{item(NoMore, "完"), item(Text, "一")}, {}},
        {{}, {}},
    };
    for (const auto& [lists, eventTime] : cases) {
        SCOPED_TRACE(toJson(lists));
        startOn(Platform::IOS);
        openWith(lists);
        // Nothing is reported while the page is open; the post belongs to closing it.
        EXPECT_THAT(posted(ZYL_COUNT), IsEmpty());
        back();
        std::vector<Map> expected;
        if (!eventTime.isAbsent()) expected.push_back(envelope(9, Map{{"count", 0}, {"eventTime", eventTime}}));
        EXPECT_EQ(posted(ZYL_COUNT), expected);
        EXPECT_EQ(posted(NATIVE_COUNT), expected);
    }
}

TEST_F(Notifications, ADraftLastsUntilItIsSentOrAnotherCommentIsAnswered) {
    const auto comment = [](const std::string& id, const std::string& name) {
        const Map user{{"userId", "u" + id}, {"name", name}};
        // Every id derives from one digit, so comment 2 gives u2, f2 and c2, and a mix-up between
        // two comments shows in the request.
        return item(Comment, id, {{"contentStatus", 1}, {"feedId", "f" + id}, {"contentId", "c" + id}, {"user", user}});
    };
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        openWith({comment("1", "苏念"), comment("2", "江晚")});
        tap("回复评论");
        EXPECT_TRUE(shows("回复：苏念"));
        type("草稿");
        // A tap on the title puts the keyboard away and hides the draft, yet keeps it for the same
        // comment.
        tapAt(boxOf("校园互动").center());
        EXPECT_FALSE(isKeyboardUp());
        EXPECT_FALSE(shows("草稿"));
        tap("回复评论");
        EXPECT_TRUE(shows("草稿"));

        tapAt(boxOf("校园互动").center());
        // The 2 picks the second reply button, the one of 江晚. Turning to another comment starts a
        // new reply.
        tap("回复评论", 2);
        EXPECT_TRUE(shows("回复：江晚"));
        type("谢谢");
        pressReturn();
        EXPECT_FALSE(isKeyboardUp());
        EXPECT_EQ(server.last(SEND), (Map{{"content", "谢谢"},
                                          {"pageSource", "notifyList"},
                                          {"feedid", "f2"},
                                          {"replyUser", "u2"},
                                          {"replyCommentId", "c2"}}));

        server.reply(SEND, refusal(403, "评论已关闭"));
        tap("回复评论", 2);
        type("再说一句");
        pressReturn();
        EXPECT_EQ(server.last(SEND).text("content"), "再说一句");
        EXPECT_THAT(toasts(), ElementsAre("回复成功", "评论已关闭"));
        // Neither a sent nor a refused reply reloads the list.
        EXPECT_EQ(server.count(LIST), 1);
    }
}

TEST_F(Notifications, OnlyTheSchoolBundleCapsAReply) {
    // Both entries get 120 letters. The school bundle cuts them to 100 and still sends the reply;
    // the other sends them all.
    for (const auto& [entry, length] : {std::pair(PAGE, 120U), std::pair("schoolmerge/notificationIndexNuv", 100U)}) {
        startOn(Platform::IOS);
        open(entry);
        tap("回复评论");
        type(std::string(120, 'a'));
        pressReturn();
        EXPECT_THAT(server.last(SEND).text("content"), SizeIs(length));
    }
}

TEST_F(Notifications, EachPartOfARowOpensItsOwnRouteAndAGonePostOpensNone) {
    const Map record{{"user", Map{{"name", "苏念"},
                                  {"avatar", "https://img.kovira.example/avatar/u2.png"},
                                  {"location", Map{{"schoolName", "青禾中学"}}}}},
                     {"avatarGoto", routeTo("Profile")},
                     {"feedImg", "https://img.kovira.example/photo/p1.jpg"},
                     {"feedGoto", routeTo("Post")},
                     {"tag", Map{{"text", "首赞"}, {"clickGoto", routeTo("Tag")}}},
                     {"btn", Map{{"text", "去看看"}}}};
    // A missing status counts as present, and so does the number 1. The number 0 and the text "1"
    // both mean that the post is gone.
    const std::vector<std::pair<Value, std::string>> postByStatus{{{}, "Post"}, {1, "Post"}, {0, ""}, {"1", ""}};
    for (const auto& [status, post] : postByStatus) {
        SCOPED_TRACE(status);
        startOn(Platform::IOS);
        // The clone keeps the status of one case out of the record that the next case uses.
        openWith({item(Button, "正文", record.clone().put("feedStatus", status))});
        EXPECT_EQ(destinationOf("u2.png"), "Profile");
        EXPECT_EQ(destinationOf("首赞"), "Tag");
        EXPECT_EQ(destinationOf("去看看"), "");
        EXPECT_EQ(destinationOf("苏念 · 青禾中学"), post);
        EXPECT_EQ(destinationOf("p1.jpg"), post);
        // A gone post gives one message for the name line and one for the photo. The button
        // without a route opens nothing and stays silent.
        EXPECT_EQ(toasts(), std::vector<std::string>(post.empty() ? 2 : 0, "Kovira不存在"));
        EXPECT_THAT(opened("Profile"), ElementsAre(Map()));
    }
}

TEST_F(Notifications, LongChipsLeaveTheTextsBesideThemRoomToBeRead) {
    const std::string name = "一个名字很长很长的同学";
    const std::string text = "这是一段很长的通知文字，它在窄屏上也要读得下去";
    const Map further{{"user", Map{{"name", name}}},
                      {"userLabel", "好朋友的好朋友的好朋友"},
                      {"tag", Map{{"text", "一个也很长很长很长的标签文字"}}}};
    startOn(Platform::Android, {320, 568});
    // Three long chips compete with the texts on a screen only 320 wide.
    openWith({item(Text, text, further)});
    // Four characters a line, at the least.
    EXPECT_GE(boxOf(name).width, 4 * 14);
    EXPECT_GE(boxOf(text).width, 4 * 16);
}

TEST_F(Notifications, AReusedRowKeepsNothingOfItsLastRecord) {
    const Map rich{{"userLabel", "朋友"},
                   {"tag", Map{{"text", "首赞"}}},
                   {"feedType", 2},
                   {"btn", Map{{"text", "去看看"}, {"clickGoto", routeTo("Button")}}}};
    // Twelve full rows followed by twelve bare ones make cells pass from one kind to the other.
    // The bare ones carry feedType as the text "2", which must not bring the video icon that the
    // number 2 brings.
    openWith(items(Button, "满", 12, rich).addAll(items(Button, "空", 12, {{"feedType", "2"}})));
    const std::array extras{"朋友", "首赞", "ic_video.png", "去看看"};
    for (const char* extra : extras) {
        EXPECT_TRUE(shows(extra)) << extra;
    }
    EXPECT_EQ(destinationOf("去看看"), "Button");
    scroll(10000);
    for (const char* extra : extras) {
        EXPECT_FALSE(shows(extra)) << extra;
    }
}

TEST_F(Notifications, ADeletedCommentLeavesNoTraceOnItsRow) {
    const Array present = items(Comment, "评论", 9, {{"contentStatus", 1}});
    // The later twelve have no contentStatus, which makes them deleted comments.
    openWith(present.clone().addAll(items(Comment, "删", 12)));
    // Taken before the scroll, so that the same row can be compared in place and size once its
    // cell has served a deleted comment.
    const Rect before = boxOf("评论1");
    scroll(10000);
    EXPECT_THAT(rows(), testing::Each("该评论已删除"));
    EXPECT_LT(boxOf("该评论已删除").height, before.height);
    scroll(-10000);
    EXPECT_EQ(boxOf("评论1"), before);
    EXPECT_TRUE(shows("回复评论"));
}

TEST_F(Notifications, RefusedThanksCanBeRepeatedAndALateReplyMarksItsOwnRecord) {
    openWith(items(Thanks, "票", 20));
    server.reply(THANK, refusal(429, "操作太快"));
    tap("感谢TA");
    EXPECT_FALSE(shows("已感谢"));

    // A success that brings no message of its own says nothing.
    server.reply(THANK, Map{{"ec", 0}});
    server.hold(THANK);
    tap("感谢TA");
    // The thanked row leaves the view before its answer arrives, so the mark must go to the record
    // and not to whichever row now uses the cell.
    scroll(10000);
    release(THANK);
    EXPECT_FALSE(shows("已感谢"));
    scroll(-10000);
    // A mark above "票2" can only belong to the first row, the one that was tapped.
    EXPECT_LT(boxOf("已感谢").y, boxOf("票2").y);
    EXPECT_TRUE(shows("ic_grey_thx_3.png"));
    EXPECT_THAT(toasts(), ElementsAre("操作太快"));
}

}  // namespace
}  // namespace kovira
