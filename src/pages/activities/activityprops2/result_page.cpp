/*
 * Shows the outcome of a cast: the prop's picture with a looping, muted video over it, the
 * notices, and a button to play again. `build` stores the data first, since the views, the
 * tracking and the reports read it. Its `from` text splits the behaviour: for the camera, events
 * are posted and the button closes the window, otherwise the router returns to the catalogue. The
 * playing and finished flags reconcile the delayed start with the window's appear and disappear
 * events.
 */
#include "pages/activities/activityprops2/result_page.h"

#include <utility>

#include "pages/activities/activityprops2/common.h"
#include "pages/activities/activityprops2/page_helper.h"
#include "pages/activities/props/common.h"

namespace kovira::activities::activityprops2 {

using namespace props;

namespace {

constexpr const char* FROM_CAMERA = "camera";
constexpr double SMALL_SCREEN_HEIGHT = 670;
constexpr double VIDEO_DELAY = 0.3;

}  // namespace

void ResultPage::build(const Map& data) {
    data_ = data;
    initView();
    initEvents();
    // Only the text "1" is a cast, or no source at all: a source of another type is not, whatever it reads as.
    if (!data_.has("source") || data_.get("source") == Value(TYPE_APPLY)) saveLastProp(context_, data_.text("propId"));
    tellCamera("RESULT_ENTER");
    context_.track("se_magic_use_suc_pageshow", {{"source", data_.text("source")},
                                                 {"inter_prop_id", data_.text("propId")},
                                                 {"remote_id", data_.text("userId")}});
}

void ResultPage::destroy() {
    contentView_.removeFromParent();
    // The timer and the window's callbacks can still call in after this; the flag keeps them from
    // starting the video of a removed page.
    isFinished_ = true;
}

void ResultPage::initView() {
    // A height of exactly 670 still counts as small: the picture is then 230 wide instead of 275,
    // and the gaps around it shrink.
    const bool isSmallScreen = context_.device().screenHeight(SMALL_SCREEN_HEIGHT) <= SMALL_SCREEN_HEIGHT;
    const double side = isSmallScreen ? 230 : 275;
    context_.window().add(contentView_.add(
        newTitleView("Kovira魔法部"), InfoView(data_).marginTop(isSmallScreen ? 25 : 45),
        ZStack{Image(data_.text("img")).fillParent(), videoView_.fillParent()}
            .size(side, side)
            .marginTop(isSmallScreen ? 10 : 20)
            .background(FILL)
            .radius(18)
            .clips(),
        newNotices(), newBottomText("朋友发布带此效果的Kovira后将自动解除"),
        SingleButton("整蛊别人", ACCENT).marginTop(8).marginBottom(isSmallScreen ? 0 : 10).onTap([this] {
            playAgain();
        })));
}

View ResultPage::newNotices() const {
    using enum NoticeView::Mark;
    // The third line carries on the sentence of the second.
    return VStack{NoticeView(context_, Right, "TA的相机已被施法"),
                  NoticeView(context_, Right, "TA新发布的Kovira将自带"), NoticeView(context_, None, "你的施法效果")}
        .alignChildren(CenterVertical)
        .spacing(4)
        .width(MatchParent)
        .weight(1);
}

void ResultPage::initEvents() {
    // Whichever comes first, the timer or the appear event, starts the video; `playVideo` ignores
    // the other.
    context_.after(VIDEO_DELAY, [this] { playVideo(); });
    context_.window().onAppear([this] { playVideo(); });
    context_.window().onDisappear([this] {
        pauseVideo();
        tellCamera("RESULT_PAGE_DISAPPEAR", {{"isRePlay", isRePlay_}});
    });
}

void ResultPage::playVideo() {
    // `std::exchange` sets the flag and returns its old value, so a call during playback ends
    // here.
    if (isFinished_ || std::exchange(isPlaying_, true)) return;
    videoView_.src(data_.text("video")).mute(true).repeatCount(KVVideoView::FOREVER).play();
}

void ResultPage::pauseVideo() {
    // Clearing the flag lets the next appear event start the video again.
    if (std::exchange(isPlaying_, false)) videoView_.pause();
}

void ResultPage::playAgain() {
    if (isFromCamera()) {
        tellCamera("RESULT_AGAIN");
        // Set before the close, because the report sent when the window disappears carries it.
        isRePlay_ = true;
        context_.navigator().close();
    } else {
        context_.instance<PageHelper>().gotoPage(
            PAGE_PROPS, {{"pageSource", data_.text("pageSource")}, {"type", PageType::TO_DEFAULT}});
    }
}

void ResultPage::tellCamera(std::string_view event, const Map& payload) {
    if (isFromCamera()) postEvent(context_, event, ALL_RUNTIMES, payload);
}

bool ResultPage::isFromCamera() const {
    return data_.text("from") == FROM_CAMERA;
}

}  // namespace kovira::activities::activityprops2
