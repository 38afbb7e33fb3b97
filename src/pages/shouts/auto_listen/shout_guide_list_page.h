#pragma once

#include "host/media/kv_video_view.h"
#include "pages/common/tick_row.h"
#include "pages/shouts/auto_listen/auto_listen.h"

namespace kovira::shouts {

/// Shows auto-listen in a looping video, and switches it on if the user leaves its box ticked.
class ShoutGuideListPage {
public:
    explicit ShoutGuideListPage(Context& context) : context_(context) {}

    void build();

private:
    double titleTop() const { return context_.isIOS() ? 29 : 42; }
    double buttonBottom() const { return 20 + context_.device().homeIndicatorHeight; }
    double pageHeight() const;
    View phoneFrame();
    TickRow switchRow() const;
    std::string inputText(std::string_view key, std::string_view fallback) const;
    void playDemo();
    void completeAction();

    Context& context_;
    Map input_ = context_.window().extraInitMap();
    AutoListen autoListen_{context_, "audio_autoplay_guide"};
    KVVideoView videoView_{context_};
    Image coverImageView_{input_.text("imageUrl")};
    TickRow switch_ = switchRow();
};

/// The guide's entry, in both bundles that carry it.
void guideMain(Context& context);

}  // namespace kovira::shouts
