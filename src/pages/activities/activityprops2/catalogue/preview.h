#pragma once

#include "host/media/kv_video_view.h"
#include "pages/activities/activityprops2/catalogue/home_data_model.h"

namespace kovira::activities::activityprops2 {

/// The catalogue's preview box. It plays the selected prop's demonstration, or in `TO_FEED` has the prop rendered onto
/// the post and plays that.
class Preview {
public:
    /// `onRendered` tells how a render of the selected prop has ended.
    Preview(Context& context, const HomeDataModel& model, std::function<void(bool success)> onRendered)
        : context_(context), model_(model), onRendered_(std::move(onRendered)) {}

    View build();
    /// Starts the preview of a newly selected prop.
    void show(const Map& record);
    /// Plays on, if there is anything to play.
    void resume();

    /// The render of the selected prop; empty while none is ready.
    const std::string& localPath() const { return localPath_; }

private:
    View newRetryView();
    void syntheticProps();
    void startRender();
    void finishRender(const std::string& path);
    void play(std::string_view source);

    Context& context_;
    const HomeDataModel& model_;
    std::function<void(bool)> onRendered_;
    Map record_;
    std::string localPath_;
    /// Counts the renders, so that each time-out knows its own.
    int renderToken_ = 0;
    bool isMerging_ = false;
    Image coverView_;
    KVVideoView videoView_{context_};
    View retryView_ = newRetryView();
};

}  // namespace kovira::activities::activityprops2
