/*
 * Runs the preview of the selected prop: `show` stores the record and `syntheticProps` either
 * plays a video or starts a render through the native helper. A render ends in `finishRender`, by
 * its result or by its time-out, which sets `localPath_`, shows or hides the retry view and
 * reports to `onRendered_`. `isMerging_` is true in between and tells whether the loading
 * indicator belongs to this box.
 */
#include "pages/activities/activityprops2/catalogue/preview.h"

#include <algorithm>

#include "host/native/kv_props_helper.h"
#include "pages/activities/props/blocks.h"

namespace kovira::activities::activityprops2 {
namespace {

constexpr double MAX_SIDE = 273.5;
constexpr double RENDER_TIMEOUT_SECONDS = 60;

}  // namespace

View Preview::build() {
    context_.window().onDestroy([this] {
        if (isMerging_) context_.toast().endLoading();
    });
    // A screen width of 375 gives a side of 273; 414 would give 312 and is held to 273.5.
    const double side = std::min(context_.device().screenWidth(800) - 102, MAX_SIDE);
    return ZStack{coverView_.url(hostImage(props::MERGE_PLACEHOLDER_IMG)).fillParent(), videoView_.fillParent(),
                  retryView_}
        .size(side, side)
        .radius(18)
        .clips();
}

// Starts hidden; a failed render shows it, and a tap renders the same record again.
View Preview::newRetryView() {
    return VStack{
        View().weight(1), Image(hostImage("/s1/u/hfbahhidf/icon_props2_error@3x.png")).size(85, 72), View().weight(1),
        accentButton("重新合成").font(13).radius(12).padding(8, 16, 8, 16).onTap([this] { syntheticProps(); })}
        .alignChildren(CenterHorizontal)
        .fillParent()
        .padding(30, 0, 24, 0)
        .background(DIMMING)
        .hidden();
}

void Preview::show(const Map& record) {
    record_ = record;
    retryView_.hidden();
    syntheticProps();
}

void Preview::resume() {
    if (videoView_.src()) videoView_.repeatCount(KVVideoView::FOREVER).play();
}

// In `TO_FEED` the bare post is shown first, as a picture or a playing video, so that the box is
// not blank while the render runs.
void Preview::syntheticProps() {
    if (model_.pageType == PageType::TO_DEFAULT || model_.pageType == PageType::TO_PERSON) {
        return play(record_.map("propInfo").text("video"));
    }
    if (model_.pageType != PageType::TO_FEED) return;

    if (model_.isPhoto()) {
        coverView_.url(model_.src());
    } else {
        play(model_.src());
    }
    startRender();
}

void Preview::startRender() {
    // The old render belongs to an earlier selection or attempt; with the path empty, a cast in
    // `TO_FEED` does nothing.
    localPath_.clear();
    isMerging_ = true;
    // The token keeps an old timer from ending a newer render. If render 1 starts at 0 seconds and
    // render 2 at 50, the timer at 60 holds token 1, finds 2 and does nothing; render 2 times out
    // at 110.
    context_.after(RENDER_TIMEOUT_SECONDS, [this, token = ++renderToken_] {
        if (isMerging_ && token == renderToken_) finishRender("");
    });
    context_.toast().showLoading();

    // A result counts however late it is, but only while its prop is the selected one.
    const auto onResult = [this, record = record_](const std::string& path) {
        if (record.isSame(record_)) finishRender(path);
    };
    const Map prop = record_.map("propInfo");
    context_.native().propsHelper().addMask(model_.src(), prop.text("zipUrl"), prop.number("duration"),
                                            model_.isPhoto() ? "img" : "video", onResult);
}

// An empty `path` means failure, which is how the time-out reports itself.
void Preview::finishRender(const std::string& path) {
    // Once the window has gone, the indicator is another page's.
    if (context_.window().isClosed()) return;
    context_.toast().endLoading();
    localPath_ = path;
    isMerging_ = false;

    const bool success = !path.empty();
    retryView_.hidden(success);
    if (success) {
        play(path);
    } else {
        context_.toast().show("预览失败");
    }
    // Comes last, so that a listener finds `localPath_` and the views already up to date.
    onRendered_(success);
}

void Preview::play(std::string_view source) {
    videoView_.src(source);
    resume();
}

}  // namespace kovira::activities::activityprops2
