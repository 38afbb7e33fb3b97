/*
 * Drives the shout history page through loading, paging, playback and recall against a scripted
 * server, and checks the time formatter by itself at the end. A page test sets what the list
 * endpoint answers, opens the page and reads the rows as short strings, in which a shout is known
 * by its length. Where a test holds the endpoint, an answer arrives only at release(), so the
 * order of hold, reply and release decides what the page knows at each check. startOn() begins a
 * platform's pass afresh, which is why request counts start over inside the loops.
 */
#include <QScopeGuard>
#include <cstdlib>
#include <ctime>

#include "host/media/svga_node.h"
#include "pages/common/paging.h"
#include "pages/shouts/speak/time_desc.h"
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* LIST = "/ext2/kovira/feed/audioLists";
constexpr const char* RECALL = "/ext2/kovira/feed/audioRecall";
constexpr const char* PLAYING_BUBBLE = "ic_selected_audio_bg.png";

/// Shout n is n tens of seconds long, so that its label tells it from the others. Its clip plays for four seconds.
Map shout(int n, int sentAt = 0, const Map& further = {}) {
    const std::string id = "f" + std::to_string(n);
    // The length lies just under a multiple of ten, so the labels also prove that seconds are
    // rounded up: shout 1 lasts 9.2 and reads "10s".
    Map source{{"feedId", id},
               {"audioUrl", "https://x/voice.wav"},
               {"duration", n * 10 - 0.8},
               {"createAt", 1'600'000'000 + sentAt}};
    // Fields in `further` replace those above. The logmap keeps the id made from n even when
    // `further` brings another feedId.
    return {{"source", source.putAll(further)}, {"logmap", Map{{"feed_id", id}}}};
}

Array shoutsFrom(int first, int last) {
    Array list;
    for (int n = first; n <= last; ++n) {
        list.add(shout(n));
    }
    return list;
}

/// With a cursor, older shouts remain.
Map pageOf(const Array& list, std::string_view cursor = "") {
    // Without a cursor, remain is an absent value rather than 0. The two names differ so that a
    // title shows which of them it was built from.
    return ok(Map{{"list", list},
                  {"transmit", cursor},
                  {"remain", cursor.empty() ? Value() : 1},
                  {"remoteInfo", Map{{"name", "念念"}, {"realName", "苏念"}}}});
}

// Walks the whole tree below the node and counts the animations that are both running and shown,
// so a hidden one that still runs does not count.
int runningAnimations(const Node& node) {
    const auto* animation = dynamic_cast<const SvgaNode*>(&node);
    int count = animation && animation->isRunning() && animation->isShown();
    for (const auto& child : node.children()) {
        count += runningAnimations(*child);
    }
    return count;
}

class ShoutHistory : public PageTest {
protected:
    // The reply has to be in place before the page opens, because opening it sends the first list
    // request.
    void openWith(const Map& reply) {
        server.reply(LIST, reply);
        open("speak/historyIndexNuv");
    }

    /// The rows in view, by their lengths, with "time" for each time label.
    std::vector<std::string> rows() {
        // The first text is the title and is dropped unconditionally, so the page must be showing
        // one. Time labels are recognised by their year: createAt starts from 1,600,000,000, which
        // falls in September 2020.
        std::vector<std::string> all = texts();
        all.erase(all.begin());
        std::ranges::replace_if(
            all, [](const std::string& text) { return text.starts_with("2020年"); }, "time");
        return all;
    }

    int waves() { return runningAnimations(window().surface()); }
    // Only plays the event that follows a recall. No request goes to the recall endpoint.
    void recall(std::string_view id) { post("recall_completed", {{"feedId", id}}); }
};

TEST_F(ShoutHistory, OpensAtTheNewestAndTakesOlderShoutsWithoutAJump) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        openWith(pageOf(shoutsFrom(21, 40), "c1"));
        EXPECT_EQ(rows().back(), "400s");
        EXPECT_THAT(server.requests(LIST), ElementsAre(Map{{"count", 20}, {"transmit", ""}, {"remoteId", "u2"}}));
        EXPECT_THAT(tracked("audio_record_pageshow"), ElementsAre(Map{{"friend_id", "u2"}}));

        // Held, the request for older shouts stays unanswered, so the counts show when it is sent.
        // After 650 Android has asked and iOS has not. After 1000 more both have asked, and
        // Android has not asked twice.
        server.hold(LIST);
        scroll(-650);
        EXPECT_EQ(server.count(LIST), platform == Platform::IOS ? 1 : 2);
        scroll(-1000);
        EXPECT_EQ(server.count(LIST), 2);
        EXPECT_EQ(server.last(LIST).text("transmit"), "c1");
        EXPECT_EQ(rows().front(), "210s");

        // The older rows go in above this one, and its whole box must stay where it was on the
        // screen.
        const Rect place = boxOf("230s");
        server.reply(LIST, pageOf(Array{shout(1, -9000), shout(2, -5000)}.addAll(shoutsFrom(3, 20))));
        release(LIST);
        EXPECT_EQ(boxOf("230s"), place);

        // Three labels are due at the top: shout 1 is the oldest, shout 2 comes 4000 seconds after
        // it and shout 3 another 5000 after that. This page had no cursor, so reaching the top
        // asks for nothing more.
        scroll(-5000);
        EXPECT_THAT(rows(), testing::IsSupersetOf({"time", "time", "time", "10s", "20s", "30s"}));
        EXPECT_EQ(server.count(LIST), 2);
    }
}

TEST_F(ShoutHistory, ATimeThatAnOlderPageGivesToTheTopRowMovesNoShout) {
    for (const Platform platform : PLATFORMS) {
        // The offsets put the list at its very top and a little below it, where the row about to
        // grow is in view or partly so.
        for (const double offset : {0, 60, 200}) {
            startOn(platform);
            openWith(pageOf(shoutsFrom(21, 40), "c1"));
            server.hold(LIST);
            scroll(-5000);
            scroll(offset);

            const Rect place = boxOf("250s");
            // Shout 21 had no label while older shouts remained. It now follows shout 20 by 9000
            // seconds and gains one, which makes its row taller, and 250s below it must not move.
            server.reply(LIST, pageOf({shout(19, -9000), shout(20, -9000)}));
            release(LIST);
            EXPECT_EQ(boxOf("250s").y, place.y) << "at " << offset;

            scroll(500);
            scroll(-5000);
            // One label belongs to shout 19, now the oldest, and the other to shout 21.
            EXPECT_THAT(rows(), Contains("time").Times(2));
        }
    }
}

TEST_F(ShoutHistory, AnOlderPageWithoutAnAnswerKeepsTheRowsAndIsAskedForAgainAtTheNextScroll) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        openWith(pageOf(shoutsFrom(21, 40), "c1"));
        server.drop(LIST);
        scroll(-5000);
        EXPECT_THAT(toasts(), ElementsAre("网络异常"));
        EXPECT_EQ(rows().front(), "210s");

        // Counting from here keeps the test independent of how many requests the dropped page
        // took.
        const int before = server.count(LIST);
        server.reply(LIST, pageOf({shout(20)}));
        // Moving away and back is enough to ask again, with the same cursor, since the failed page
        // did not use it up.
        scroll(500);
        scroll(-500);
        EXPECT_EQ(server.count(LIST), before + 1);
        EXPECT_EQ(server.last(LIST).text("transmit"), "c1");
        scroll(-5000);
        EXPECT_THAT(rows(), Contains("200s"));
        // No late retry may follow once the page has arrived.
        wait(5);
        EXPECT_EQ(server.count(LIST), before + 1);
    }
}

TEST_F(ShoutHistory, WithoutShoutsItSaysSo) {
    // A refusal ends in the same notice as an empty list, and neither is asked for twice.
    for (const Map& reply : {pageOf({}), refusal(1, "出错了")}) {
        startOn(Platform::IOS);
        openWith(reply);
        EXPECT_THAT(rows(), ElementsAre("暂时没有喊话记录", "快去对TA喊话吧"));
        EXPECT_EQ(server.count(LIST), 1);
    }

    // A server that always says more remain, and sends none, is asked a bounded number of times.
    startOn(Platform::IOS);
    openWith(pageOf({}, "more"));
    EXPECT_THAT(rows(), ElementsAre("暂时没有喊话记录", "快去对TA喊话吧"));
    // The request made on opening counts towards the limit.
    EXPECT_EQ(server.count(LIST), Paging::MAX_FRUITLESS_PAGES);
}

TEST_F(ShoutHistory, AnEmptyFirstPageWhileMoreRemainIsFollowedAtOnceByTheNewestShouts) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        server.hold(LIST);
        openWith(pageOf({}, "c1"));
        release(LIST);
        // As long as more remain, an empty page must not bring up the notice that there are no
        // shouts.
        EXPECT_THAT(rows(), IsEmpty());
        // The second request is already waiting and gets this reply at its release. The reply has
        // no remoteInfo, so the name in the title must come from the empty first page.
        server.reply(LIST, ok(Map{{"list", Array{shout(1), shout(2)}}}));
        release(LIST);
        EXPECT_THAT(rows(), ElementsAre("time", "10s", "20s"));
        EXPECT_TRUE(shows("和念念的喊话记录"));
        EXPECT_THAT(server.requests(LIST), ElementsAre(Map{{"count", 20}, {"transmit", ""}, {"remoteId", "u2"}},
                                                       Map{{"count", 20}, {"transmit", "c1"}, {"remoteId", "u2"}}));
    }
}

TEST_F(ShoutHistory, TimesMarkTheOldestShoutAndLongPausesAcrossPagesAndRecalls) {
    server.hold(LIST);
    // A label needs a pause of more than 1800 seconds: 1801 to 3601 is exactly 1800 and gets none,
    // while 3700 to 5501 is 1801 and gets one. Shout 2 has none yet because older shouts remain.
    openWith(pageOf({shout(2, 1801), shout(3, 3601), shout(4, 3700), shout(5, 5501)}, "c1"));
    release(LIST);
    EXPECT_THAT(rows(), ElementsAre("20s", "30s", "40s", "time", "50s"));

    // A length that is not a number reads "0s". Shout 1, sent at 0, now comes 1801 seconds before
    // shout 2, which therefore gains a label.
    server.reply(LIST, pageOf({shout(0, -10, {{"duration", "long"}}), shout(1)}));
    release(LIST);
    EXPECT_THAT(rows(), ElementsAre("time", "0s", "10s", "time", "20s", "30s", "40s", "time", "50s"));

    // Without f3, shout 4 follows shout 2 by 1899 seconds and gains a label. Without f0, shout 1
    // is the oldest and takes over the top one. Ids that match no row change nothing.
    for (const char* id : {"f3", "f0", "f5", "unknown", ""}) {
        recall(id);
    }
    EXPECT_THAT(rows(), ElementsAre("time", "10s", "time", "20s", "time", "40s"));
}

TEST_F(ShoutHistory, TheTitleFollowsTheRemarkAndAvatarsOpenProfiles) {
    open("speak/historyIndexNuv");
    post("USER_INFORMATION_UPDATE_REMARK", {{"remoteId", "u2"}, {"remark", "同桌"}});
    // A remark on somebody else must leave this title alone.
    post("USER_INFORMATION_UPDATE_REMARK", {{"remoteId", "u3"}, {"remark", "别人"}});
    EXPECT_TRUE(shows("和同桌的喊话记录"));
    post("USER_INFORMATION_UPDATE_REMARK", {{"remoteId", "u2"}, {"remark", ""}});
    EXPECT_TRUE(shows("和苏念的喊话记录"));

    tap("u2.png");
    back();
    tap("u1.png");
    back();
    EXPECT_THAT(opened("PersonalProfile"),
                ElementsAre(Map{{"remoteId", "u2"}, {"source", "audio_record_page_titile_avatar"}},
                            Map{{"remoteId", "u1"}, {"source", "audio_record_page_msg_avatar"}}));
}

TEST_F(ShoutHistory, OnlyAnIPhoneTellsTheAppThatItHasClosed) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        open("speak/historyIndexNuv");
        tap("shout_down_arrow.png");
        EXPECT_TRUE(isClosed());
        // The vector holds one envelope on iOS and is empty on Android.
        EXPECT_EQ(posted("SHOUT_FEED_SUB_CLOSE"), std::vector(platform == Platform::IOS ? 1 : 0, envelope(1)));
    }
}

TEST_F(ShoutHistory, PlaysOneShoutAtATimeAndCountsItDown) {
    openWith(pageOf({shout(1, 0, {{"duration", 4.2}}), shout(2, 0, {{"isMe", 0}})}));
    tap("5s");
    // The clip lasts four seconds whatever length is stated, and the label scales with it: after
    // 1.5 seconds 4.2 × 2.5 / 4 is 2.6, shown as "3s". After two seconds of the other shout, 19.2
    // × 2 / 4 is 9.6, shown as "10s".
    wait(1.5);
    EXPECT_GT(boxOf(PLAYING_BUBBLE).x, boxOf("ic_unselect_audio_bg.png").x);
    EXPECT_THAT(rows(), ElementsAre("time", "3s", "20s"));
    EXPECT_THAT(pictures(), Contains(PLAYING_BUBBLE).Times(1));
    EXPECT_THAT(pictures(), Contains("ic_unselect_voice_wave.png").Times(1));
    EXPECT_EQ(waves(), 1);

    // Muting brings a toast but does not keep the shout from playing.
    native().set(Fact::Muted);
    tap("20s");
    wait(2);
    EXPECT_THAT(rows(), ElementsAre("time", "5s", "10s"));
    EXPECT_THAT(toasts(), ElementsAre("请调高系统音量"));
    EXPECT_EQ(waves(), 1);

    // A shout ends by a tap on it, by running out or by leaving the page. Each round leaves 20s
    // playing again, so that the next ending has something to stop.
    const std::function<void()> endings[] = {[&] { tap(PLAYING_BUBBLE); }, [&] { wait(4); }, [&] { leaveAndReturn(); }};
    for (const auto& end : endings) {
        end();
        EXPECT_THAT(rows(), ElementsAre("time", "5s", "20s"));
        EXPECT_FALSE(shows(PLAYING_BUBBLE));
        EXPECT_EQ(waves(), 0);
        tap("20s");
        wait(0.5);
    }
    EXPECT_EQ(tracked("audio_record_page_play_click").front(), (Map{{"feed_id", "f1"}}));
    // Each tap on a bubble posts one event, also the tap that stops: two at the start, one stop
    // and three restarts make six.
    EXPECT_EQ(posted("HISTORY_SWITCH_GUIDE"), std::vector(6, envelope(1)));
}

TEST_F(ShoutHistory, ThePlayingLookFollowsItsShoutThroughReusePagingAndRecalls) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        openWith(pageOf(shoutsFrom(21, 40), "c1"));
        const double place = boxOf("400s").center().y;
        tap("400s");
        server.reply(LIST, pageOf(shoutsFrom(1, 20)));
        // Scrolls the playing shout out of view while an older page comes in. No row that reuses
        // its cell may take on the playing look.
        scroll(-900);
        EXPECT_EQ(server.count(LIST), 2);
        EXPECT_FALSE(shows(PLAYING_BUBBLE));
        EXPECT_EQ(waves(), 0);

        scroll(900);
        // Shout 39 is the row right above the playing one. Its recall must neither stop the
        // playback nor move the bubble.
        recall("f39");
        const std::string before = rows().back();
        wait(0.5);
        // std::stoi reads the digits and stops at the "s".
        EXPECT_LT(std::stoi(rows().back()), std::stoi(before));
        EXPECT_EQ(boxOf(PLAYING_BUBBLE).center().y, place);
        EXPECT_EQ(waves(), 1);
    }
}

TEST_F(ShoutHistory, AWaveThatLoadsAfterItsCellWasReusedStaysStill) {
    openWith(pageOf(shoutsFrom(1, 3)));
    tap("10s");
    wait(0.5);
    // The first reload loads the wave anew, and the second hands its cell to another shout.
    shell().postEvent("recall_completed", envelope(8, Map{{"feedId", "f3"}}));
    recall("f1");
    EXPECT_THAT(rows(), ElementsAre("time", "20s"));
    // Shout 2 was never played, so a wave running now could only be a leftover of the recalled
    // one.
    EXPECT_EQ(waves(), 0);
}

TEST_F(ShoutHistory, AnOwnShoutIsRecalledThroughTheSheet) {
    openWith(pageOf({shout(1, 0, {{"isMe", 0}}), shout(2, 0, {{"feedId", "a&b=c"}}), shout(3, 0, {{"feedId", ""}})}));
    driver().hold("30s");
    driver().hold("10s");
    EXPECT_THAT(journal.routes, IsEmpty());
    hold("20s");
    // The feedId holds an ampersand and an equals sign. They must be escaped to reach the sheet as
    // one parameter, and the recall request below carries them unescaped again.
    EXPECT_THAT(opened("goto_zyl_page"),
                ElementsAre(Map{{"showType", "present"},
                                {"pIndicator", "1"},
                                {"pHeight", "248"},
                                {"url",
                                 "https://pages.kovira.example/fep/vaku/KoviraZylProject/speakhistory/v-/1.x/"
                                 "sources/deleteIndexNuv.zyl?_bid=1003506&remoteId=u2&feedId=a%26b%3Dc"}}));
    tap("取消");
    EXPECT_EQ(server.count(RECALL), 0);

    hold("20s");
    // An unanswered recall ends the loading and leaves the sheet open, so the second tap can
    // succeed.
    server.drop(RECALL);
    tap("撤回");
    EXPECT_FALSE(isLoading());
    server.reply(RECALL, ok());
    tap("撤回");
    EXPECT_EQ(server.last(RECALL), (Map{{"feedId", "a&b=c"}, {"remoteId", "u2"}}));
    EXPECT_THAT(posted("recall_completed"), ElementsAre(envelope(8, Map{{"feedId", "a&b=c"}})));
    EXPECT_THAT(toasts(), ElementsAre("网络异常", "已撤回"));
    wait(4);
    EXPECT_THAT(rows(), ElementsAre("time", "10s", "30s"));
}

TEST_F(ShoutHistory, OnlyTheNumberOneOrNoMarkAtAllMakesAShoutTheUsersOwn) {
    // The type counts as well as the value: the text "1" and true are both taken as somebody
    // else's.
    const std::vector<std::pair<Value, bool>> marks{{1, true},      {Value(), true}, {0, false},    {"0", false},
                                                    {false, false}, {"1", false},    {true, false}, {2, false}};
    Array list;
    for (std::size_t n = 1; n <= marks.size(); ++n) {
        const Value& isMe = marks[n - 1].first;
        // An absent mark is tested by leaving the key out altogether.
        list.add(shout(static_cast<int>(n), 0, isMe.isAbsent() ? Map() : Map{{"isMe", isMe}}));
    }
    openWith(pageOf(list));
    for (std::size_t n = 1; n <= marks.size(); ++n) {
        const std::string length = std::to_string(n * 10) + "s";
        const bool isMine = marks[n - 1].second;
        SCOPED_TRACE(length);
        // Only the user's own shouts can be recalled.
        const std::size_t before = journal.routes.size();
        driver().hold(length);
        EXPECT_EQ(journal.routes.size(), before + (isMine ? 1 : 0));
        // The sheet has to go before the next row can be held.
        if (isMine) tap("取消");
    }
}

TEST_F(ShoutHistory, RecallingTheLastLoadedShoutStartsAfreshEvenWhileAPageIsOnItsWay) {
    server.hold(LIST);
    openWith(pageOf({shout(9)}, "c1"));
    release(LIST);
    recall("f9");
    EXPECT_THAT(rows(), IsEmpty());
    // The three are the opening request, the one for the page after c1, still unanswered, and the
    // fresh start, which carries no cursor.
    EXPECT_EQ(server.count(LIST), 3);
    EXPECT_EQ(server.last(LIST).get("transmit"), "");

    // Both waiting requests would now bring shout 8. It may appear only once, so the answer to the
    // outdated one has to be discarded.
    server.reply(LIST, pageOf({shout(8)}));
    release(LIST);
    release(LIST);
    EXPECT_THAT(rows(), ElementsAre("time", "80s"));
}

/// "2024-03-05 08:07", in the local time zone.
double localTime(const char* text) {
    // With tm_isdst at -1, mktime works out by itself whether summer time applies to the date.
    std::tm fields{.tm_isdst = -1};
    strptime(text, "%Y-%m-%d %H:%M", &fields);
    return static_cast<double>(std::mktime(&fields));
}

TEST(ShoutTime, TellsAsMuchOfTheLocalDateAsItTakes) {
    // A null array means that TZ was not set at all, and then it is unset again rather than set to
    // nothing.
    const QByteArray zone = qgetenv("TZ");
    const auto restore = qScopeGuard([&] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
    // Eight hours east, with a day of 23 hours on 31 March 2024.
    qputenv("TZ", "AAA-8BBB,M3.5.0,M10.5.0");
    // The C library takes up a changed TZ reliably only after tzset().
    tzset();

    // Yesterday goes by the calendar and not by hours: 00:00 on 9 June is nearly 48 hours before
    // 23:59 on 10 June. On 1 April at 00:30, going back 24 hours would land on 30 March, because
    // the 31st is an hour short. Another year, or a time still to come, gets the full date.
    const struct {
        const char* now;
        const char* sent;
        const char* shown;
    } cases[] = {
        {"2024-06-10 23:00", "2024-06-10 07:30", "07:30"},
        {"2024-06-10 23:59", "2024-06-09 00:00", "昨天00:00"},
        {"2024-03-01 00:01", "2024-02-29 23:59", "昨天23:59"},
        {"2024-01-01 09:00", "2023-12-31 23:59", "昨天23:59"},
        {"2024-04-01 00:30", "2024-03-31 12:00", "昨天12:00"},
        {"2024-03-07 00:01", "2024-03-05 08:07", "03月05日 08:07"},
        {"2024-01-02 09:00", "2023-12-31 23:59", "2023年12月31日 23:59"},
        {"2024-06-10 23:00", "2024-06-11 00:00", "2024年06月11日 00:00"},
    };
    for (const auto& [now, sent, shown] : cases) {
        EXPECT_EQ(shouts::speak::getTimeDesc(localTime(sent), localTime(now)), shown) << sent << " at " << now;
    }
}

}  // namespace
}  // namespace kovira
