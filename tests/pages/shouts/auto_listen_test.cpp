/*
 * Checks the pages that offer to play shouts automatically: two guides and two settings pages,
 * each of which sends the same update, stores the result on the device and closes. The order is
 * fixed: the click is tracked at the tap, the local key is written after a successful answer, and
 * a failure leaves the page open for another try. The guide has a switch that decides whether its
 * button sends anything, and a framed video whose size follows from the height left over on the
 * device.
 */
#include "host/media/video_node.h"
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* UPDATE = "/ext2/kovira/user/setting/update";
constexpr const char* GUIDE = "speak/guideIndexNuv";
constexpr const char* MASK = "img_guide_phoneMask2.png";

// The click report the pages are expected to send; isPermitted is "1" when the user agrees and "0"
// when the guide is left with its switch off.
Map click(std::string_view source, std::string_view isPermitted) {
    return {{"source", source}, {"is_permitted", isPermitted}, {"isZyl", "1"}};
}

// Searches depth first, the node itself before its children, and returns null if there is no
// video. The callers use the result unchecked and therefore need a page that has one.
const VideoNode* videoIn(const Node& node) {
    const auto* video = dynamic_cast<const VideoNode*>(&node);
    for (const auto& child : node.children()) {
        // Once a video is found the remaining children are passed over, so the first in tree order
        // wins.
        if (!video) video = videoIn(*child);
    }
    return video;
}

using AutoListenPages = PageTest;

TEST_F(AutoListenPages, EachSwitchesItOnAndStoresThePlatformsKey) {
    const std::pair<const char*, const char*> pages[] = {{GUIDE, "去试试"},
                                                         {"ShoutGuide/indexNuv", "去试试"},
                                                         {"speak/autoPlayIndexNuv", "开启"},
                                                         {"ShoutSetting/indexNuv", "开启"}};
    for (const Platform platform : PLATFORMS) {
        for (const auto& [entry, button] : pages) {
            startOn(platform);
            open(entry, {.urlParams = {{"source", "feed"}}, .extraInitMap = {{"tabSwitch", 1}}});
            server.hold(UPDATE);
            tap(button);
            EXPECT_TRUE(isLoading());
            // Read while the update is still held, which shows that the click does not wait for
            // the server.
            EXPECT_THAT(tracked("audio_guide_click"), ElementsAre(click("feed", "1")));
            release(UPDATE);

            const bool isIOS = platform == Platform::IOS;
            EXPECT_EQ(server.last(UPDATE), (Map{{"key", "open_autoplay"}, {"value", 1}, {"isZyl", "1"}}));
            // Each platform has a key and a type of its own: iOS stores true under the first,
            // Android the number 1 under the second. The other key must stay absent.
            EXPECT_EQ(native().userStore().get("kShoutFeedAutoPlay"), isIOS ? Value(true) : Value());
            EXPECT_EQ(native().userStore().get("kovira_settingopen_autoplay"), isIOS ? Value() : Value(1));
            EXPECT_THAT(toasts(), ElementsAre("自动收听喊话权限开启"));
            EXPECT_TRUE(isClosed());
        }
    }
}

TEST_F(AutoListenPages, AFailureKeepsThePageOpenAndStoresNothing) {
    open("ShoutSetting/indexNuv", {});
    for (const Map& reply : {refusal(1, "稍后再试"), refusal(1, ""), Map{{"ec", 1}}}) {
        server.reply(UPDATE, reply);
        tap("开启");
    }
    // A call without an answer ends the loading indicator and says so.
    server.drop(UPDATE);
    tap("开启");
    EXPECT_FALSE(isLoading());
    EXPECT_FALSE(isClosed());
    EXPECT_TRUE(native().userStore().get("kShoutFeedAutoPlay").isAbsent());

    server.reply(UPDATE, ok(Map(), "开好啦"));
    tap("开启");
    // Five taps give five click reports but four messages, so one of the failures stays silent. On
    // success the server's own words replace the built-in ones.
    EXPECT_THAT(toasts(), ElementsAre("稍后再试", "网络异常", "网络异常", "开好啦"));
    EXPECT_EQ(tracked("audio_guide_click"), std::vector(5, click("", "1")));
}

TEST_F(AutoListenPages, DecliningOnlyCloses) {
    open("ShoutSetting/indexNuv");
    tap("暂不开启");
    EXPECT_TRUE(isClosed());
    // Declining on this page does not even send the call that records a showing; the guide below
    // does.
    EXPECT_THAT(server.requests(), IsEmpty());

    // As text, "1" leaves the switch off at first, whereas the number 1 in the test above has it
    // on.
    open(GUIDE, {.extraInitMap = {{"tabSwitch", "1"}, {"title", ""}, {"tabText", "自动收听"}}});
    EXPECT_THAT(texts(), ElementsAre("朋友锁屏也能听到你的声音", "自动收听", "去试试"));
    EXPECT_FALSE(tryTap("自动收听"));
    // The icon reacts, the label beside it does not. Two taps turn the switch on and off again, so
    // the button closes the page without an update and reports "0".
    tap("icon_unselect@3x.png");
    tap("icon_select@3x.png");
    tap("去试试");
    EXPECT_TRUE(isClosed());
    EXPECT_EQ(server.count(UPDATE), 0);
    EXPECT_EQ(server.last("/ext/kovira/home/popShow"), (Map{{"scene", "audioGuide"}, {"extra", ""}, {"isZyl", "1"}}));
    EXPECT_THAT(tracked("audio_guide_click"), ElementsAre(click("audio_autoplay_guide", "0")));
    EXPECT_THAT(tracked("audio_autoplay_permission_pageshow"),
                ElementsAre(Map{{"source", "shout_history"}, {"isZyl", "1"}},
                            Map{{"source", "audio_autoplay_guide"}, {"isZyl", "1"}}));
}

TEST_F(AutoListenPages, TheGuidesCoverGivesWayToALoopingVideo) {
    open(GUIDE);
    EXPECT_FALSE(shows("shout1.jpg"));
    EXPECT_TRUE(videoIn(window().surface())->isPlaying());
    EXPECT_EQ(videoIn(window().surface())->repeatCount(), -1);

    startOn(Platform::IOS);
    // Without the clip no video can take over, and the cover has to remain.
    server.lose("clip.mp4");
    open(GUIDE);
    EXPECT_TRUE(shows("shout1.jpg"));
}

TEST_F(AutoListenPages, TheGuidesFrameTakesTheHeightThatIsLeft) {
    // The video gets what the bars and the fixed parts leave. For the 320 by 568 window that is
    // 568 - 43 - 255 = 270, a scale of 270 / 485 or about 0.557; the cover then sits about 5.0
    // below the mask's top, and the mask is about 135.3 wide.
    const struct {
        Device device;
        double videoHeight;
        double buttonWidth;
    } cases[] = {
        {Device::of(Platform::IOS), 844 - (47 + 13) - 255 - 34, 360},
        {Device::of(Platform::IOS, {320, 568}), 568 - (30 + 13) - 255, 290},
        {Device::of(Platform::Android), 844 - 28 - 268, 360},
        {Device{.platform = Platform::Android, .statusBarHeight = 20}, 713 - 20 - 268, 345},
    };
    for (const auto& [device, videoHeight, buttonWidth] : cases) {
        startOn(device);
        open(GUIDE, {.extraInitMap = {{"imageUrl", "https://x/cover.png"}}});
        const double scale = videoHeight / 485;
        EXPECT_NEAR(boxOf("cover.png").height, videoHeight, 0.01);
        EXPECT_NEAR(boxOf("cover.png").y - boxOf(MASK).y, 9 * scale, 0.01);
        EXPECT_NEAR(boxOf(MASK).width, (225 + 18) * scale, 0.01);
        EXPECT_NEAR(boxOf("去试试").width, buttonWidth, 0.01);
        // The button is not scaled with the frame; its height is the same on each device.
        EXPECT_NEAR(boxOf("去试试").height, 60, 0.01);
    }
}

}  // namespace
}  // namespace kovira
