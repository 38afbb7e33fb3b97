#pragma once

#include "host/media/svga_view.h"
#include "pages/common/avatar.h"
#include "pages/common/kit.h"
#include "pages/shouts/speak/playing_helper.h"

namespace kovira::shouts::speak {

/// One shout: the sender's avatar beside a voice bubble, which counts the seconds down under a wave while it plays.
class AudioCell : public Row {
public:
    /// The row's height, known without a cell.
    static double heightOf(const Map& row);

    explicit AudioCell(Context& context) : context_(context) {}

    /// The user's own shouts stand at the right.
    void init(Cell cell, bool isMine);
    void fillData(const Map& row, std::function<void()> onTap, std::function<void()> onLongPress = {});
    /// Brings the bubble in line with `PlayingHelper`.
    void updatePlayView();
    void appear();
    void disappear() { stopAnimation(); }

private:
    bool isPlaying() const;
    void startAnimation();
    void stopAnimation();
    void updateWave();

    Context& context_;
    const PlayingHelper& playing_ = context_.instance<PlayingHelper>();
    Map row_;
    bool isPlayingAnim_ = false;

    Label tvTime_ = Label().font(12).color(TEXT_FAINT).align(Center);
    Image ivAvatar_ = roundImage(44);
    ZStack audioView_;
    Image ivAudioBg_;
    Image ivVoiceWave_{hostImage("/s1/u/ehbehgfg/ic_unselect_voice_wave.png")};
    SvgaView waveAnimation_{context_};
    Label tvLength_ = Label().font(BODY).bold();
};

}  // namespace kovira::shouts::speak
