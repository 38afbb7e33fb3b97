#pragma once

#include "host/media/kv_video_view.h"
#include "pages/activities/activityprops2/base_page.h"
#include "pages/activities/props/blocks.h"

namespace kovira::activities::activityprops2 {

/// Tells the user that a friend's camera now carries the prop. Shown for the native camera, it reports to it.
class ResultPage final : public BasePage {
public:
    explicit ResultPage(Context& context) : context_(context) {}

    void build(const Map& data) override;
    void destroy() override;

private:
    void initView();
    View newNotices() const;
    void initEvents();
    void playVideo();
    void pauseVideo();
    void playAgain();
    void tellCamera(std::string_view event, const Map& payload = {});
    bool isFromCamera() const;

    Context& context_;
    Map data_;
    bool isFinished_ = false;
    bool isPlaying_ = false;
    bool isRePlay_ = false;
    VStack contentView_ = props::newScreen(context_);
    KVVideoView videoView_{context_};
};

}  // namespace kovira::activities::activityprops2
