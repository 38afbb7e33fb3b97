/*
 * Puts questions on screen through KVAlert and BasicAlert and checks where their texts stand,
 * which callback runs and what closes them. The fixture builds one two-button question whose
 * callbacks append to a shared list, so a case opens a page, shows the alert, settles, acts as the
 * user would and compares the list. Where a case loops over platforms, it starts the host afresh
 * on every pass and opens its page only after that.
 */
#include "host/native/basic_alert.h"
#include "host/native/kv_alert.h"
#include "host/shell/context.h"
#include "host/view/node.h"
#include "support/page_test.h"

namespace kovira {
namespace {

class Alerts : public PageTest {
protected:
    // Adds the destructive action first and the cancelling one second, so the layout checks can
    // tell placement by style from placement by order. A cancelStyle of Default gives a question
    // that has no cancel action at all.
    KVAlert question(Context& page, AlertStyle style, ActionStyle cancelStyle = ActionStyle::Cancel) {
        return KVAlert(page)
            .setAlert("删除这条评论？", "删除后无法恢复", style)
            .addAction("删除", ActionStyle::Destructive, [this] { chosen.emplace_back("删除"); })
            .addAction("取消", cancelStyle, [this] { chosen.emplace_back("取消"); });
    }

    bool isAlertUp() { return topWindow() == "KVAlert"; }

    /// Where a text stands in the window, beyond the screen's edges too.
    Rect wholeFrameOf(std::string_view text) {
        // A node's frame is relative to its parent, so the origins of its ancestors are added up
        // to the root: a text at x 5 in a box at x 20 ends at x 25. The first sighting of that
        // name wins.
        for (const desktop::Sighting& sighting : driver().sightings()) {
            if (sighting.name != text) continue;
            Rect frame = sighting.node->frame();
            for (const Node* above = sighting.node->parent(); above != nullptr; above = above->parent()) {
                frame = frame.moved(above->frame().origin());
            }
            return frame;
        }
        // Fails the test without stopping it; the empty frame is only there to have something to
        // return.
        ADD_FAILURE() << text << " is not in view";
        return {};
    }

    // Labels of the actions that ran, in order. The callbacks only append, so the looping cases
    // that read it clear it on every pass.
    std::vector<std::string> chosen;
};

TEST_F(Alerts, AnActionRunsOnceAndCloses) {
    for (const Platform platform : PLATFORMS) {
        for (const AlertStyle style : {AlertStyle::Alert, AlertStyle::Sheet}) {
            startOn(platform);
            chosen.clear();
            question(openBlankPage(), style).show();
            settle();
            EXPECT_THAT(texts(), testing::IsSupersetOf({"删除这条评论？", "删除后无法恢复", "删除", "取消"}));
            // 取消 was added last, yet it stands to the left in an alert and at the bottom in a
            // sheet.
            if (style == AlertStyle::Alert) {
                EXPECT_LT(boxOf("取消").x, boxOf("删除").x);
            } else {
                EXPECT_GT(boxOf("取消").y, boxOf("删除").y);
            }

            tap("删除");
            // Exactly one entry shows that the tap ran its own action once and did not run the
            // cancel action while closing.
            EXPECT_THAT(chosen, ElementsAre("删除"));
            EXPECT_FALSE(isAlertUp());
            EXPECT_FALSE(isClosed());
        }
    }
}

TEST_F(Alerts, AreLeftWithoutChoosingOnlyWhereThePlatformAllows) {
    struct Case {
        const char* name;
        Platform platform;
        AlertStyle style;
        ActionStyle cancelStyle;
        bool isCancelableOnAndroid;
        bool leavesByKey;
        bool leavesByTap;
    };
    // The second row turns on the Android option on iOS and still expects the sheet to stay, so
    // the option must have no effect there. What lets an iOS question go is its cancel action, and
    // a tap beside it works only for a sheet.
    const Case cases[] = {
        {"iOS sheet", Platform::IOS, AlertStyle::Sheet, ActionStyle::Cancel, false, true, true},
        {"iOS sheet, plain actions", Platform::IOS, AlertStyle::Sheet, ActionStyle::Default, true, false, false},
        {"iOS alert", Platform::IOS, AlertStyle::Alert, ActionStyle::Cancel, false, true, false},
        {"Android", Platform::Android, AlertStyle::Sheet, ActionStyle::Cancel, false, false, false},
        {"Android, cancelable", Platform::Android, AlertStyle::Alert, ActionStyle::Cancel, true, true, true},
    };
    for (const Case& each : cases) {
        for (const bool byKey : {true, false}) {
            SCOPED_TRACE(std::string(each.name) + (byKey ? ", by key" : ", by tap"));
            startOn(each.platform);
            chosen.clear();
            question(openBlankPage(), each.style, each.cancelStyle)
                .setCancelableAndroid(each.isCancelableOnAndroid)
                .show();
            settle();
            // The point lies near the top left corner, away from the question's buttons.
            byKey ? back() : tapAt({20, 100});

            const bool leaves = byKey ? each.leavesByKey : each.leavesByTap;
            EXPECT_EQ(isAlertUp(), !leaves);
            // Leaving on iOS counts as choosing cancel, so its callback runs once; leaving on
            // Android runs nothing. "iOS sheet" by key expects 1 entry, "Android, cancelable" by
            // key expects 0.
            EXPECT_THAT(chosen, SizeIs(leaves && each.platform == Platform::IOS ? 1 : 0));
            EXPECT_FALSE(isClosed());
        }
    }
}

TEST_F(Alerts, OutliveTheirPageAndMayDismissThemselves) {
    Context& page = openBlankPage();
    // The callback becomes the sole owner of this value, so the weak pointer expires only once the
    // callback itself has been destroyed.
    auto captured = std::make_shared<int>();
    const std::weak_ptr<int> watch = captured;
    KVAlert alert(page);
    // The callback holds a copy of the alert that holds the callback. Unless the alert lets go of
    // its actions after closing, the two keep each other alive and the last check fails.
    alert.addAction("确定", ActionStyle::Default, [this, alert, captured = std::move(captured)] {
        // Dismissing comes first on purpose: the callback goes on to use its captures, so it must
        // not be destroyed while it is still running.
        alert.dismiss();
        chosen.emplace_back("确定");
    });
    alert.show();
    // Closes the page before anything has settled, and the alert must still come up and answer the
    // tap.
    page.navigator().close();
    settle();

    tap("确定");
    EXPECT_THAT(chosen, ElementsAre("确定"));
    EXPECT_TRUE(watch.expired());
}

TEST_F(Alerts, DismissingChoosesNothing) {
    const KVAlert alert = question(openBlankPage(), AlertStyle::Alert);
    alert.show();
    // Dismissed before the showing has settled, and then once more: the second call must change
    // nothing.
    alert.dismiss();
    alert.dismiss();
    settle();
    EXPECT_FALSE(isAlertUp());
    EXPECT_THAT(chosen, IsEmpty());
}

TEST_F(Alerts, TheBasicAlertConfirms) {
    startOn(Platform::Android);
    // No button text is given, so the 确认 tapped below is the alert's own default.
    BasicAlert{.title = "屏蔽广告", .onConfirm = [this] { chosen.emplace_back("确认"); }}.show(openBlankPage());
    settle();
    EXPECT_EQ(topWindow(), "Alert");
    tap("确认");
    EXPECT_THAT(chosen, ElementsAre("确认"));
}

TEST_F(Alerts, FitTheNarrowestScreenThatThePhoneTakes) {
    for (const Platform platform : PLATFORMS) {
        for (const AlertStyle style : {AlertStyle::Alert, AlertStyle::Sheet}) {
            startOn(platform, {NARROWEST_SCREEN_WIDTH, 568});
            question(openBlankPage(), style).show();
            settle();
            for (const char* text : {"删除这条评论？", "删除后无法恢复", "删除", "取消"}) {
                // Uses the unclipped frame, because a box cut off at the screen's edge would hide
                // the very overflow that is looked for.
                const Rect frame = wholeFrameOf(text);
                EXPECT_GE(frame.x, 0) << text;
                EXPECT_LE(frame.right(), NARROWEST_SCREEN_WIDTH) << text;
            }
        }
    }
}

TEST_F(Alerts, LongTextsScrollAboveTheActions) {
    std::string title;
    std::string message;
    for (int times = 0; times < 60; ++times) {
        // The title stops after 8 rounds of 18 characters, 144 in all, while the message gets 60
        // rounds of 14, or 840.
        if (times < 8) title += "屏蔽广告之后今天不会再看到这张卡片，";
        message += "今日不在展示这类活动的推荐，";
    }
    for (const Platform platform : PLATFORMS) {
        for (const Size screen : SCREENS) {
            SCOPED_TRACE(screen.width);
            startOn(platform, screen);
            chosen.clear();
            Context& page = openBlankPage();
            const BasicAlert alert{.title = title,
                                   .message = message,
                                   .onCancel = [this] { chosen.emplace_back("取消"); },
                                   .onConfirm = [this] { chosen.emplace_back("确认"); }};
            alert.show(page);
            settle();
            EXPECT_GE(boxOf(title).y, window().safeArea().top) << "the title ran under the status bar";
            // Cancels without scrolling first, so the buttons must be in reach while the text is
            // still at its start.
            tap("取消");
            // The same alert object is shown a second time, so showing must not use up its texts
            // or callbacks.
            alert.show(page);
            settle();
            // Far more than the text's height, which brings the scroll to its end; the title must
            // then be out of sight and the message must end above the buttons.
            scroll(10000);
            EXPECT_FALSE(shows(title));
            EXPECT_LT(boxOf(message).bottom(), boxOf("确认").y);
            tap("确认");
            EXPECT_THAT(chosen, ElementsAre("取消", "确认"));
        }
    }
}

}  // namespace
}  // namespace kovira
