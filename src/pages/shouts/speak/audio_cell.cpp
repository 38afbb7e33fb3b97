/*
 * Draws one shout as a bubble and keeps it in step with the shared `PlayingHelper`, which it reads
 * but does not write. init() lays the views out for one side, fillData() hands the cell a row, and
 * updatePlayView() derives seconds, background and wave from whether that row is playing. The wave
 * loads asynchronously and pauses while the cell is out of view, so `isPlayingAnim_` records
 * whether it really runs.
 */
#include "pages/shouts/speak/audio_cell.h"

#include <utility>

#include "pages/common/goto_helper.h"
#include "pages/shouts/speak/row_model.h"
#include "pages/shouts/speak/time_desc.h"
#include "runtime/nuv/zyl_os.h"

namespace kovira::shouts::speak {
namespace {

constexpr const char* UNSELECTED_AUDIO_BG = "/s1/u/ehbehgfg/ic_unselect_audio_bg.png";
constexpr const char* SELECTED_AUDIO_BG = "/s1/u/ehbehgfg/ic_selected_audio_bg.png";
constexpr const char* SVGA_URL = "/s1/u/ehbehgfg/speak_wave_anim.svga";

constexpr double CONTENT_HEIGHT = 80;
constexpr double TIME_HEIGHT = 30;

}  // namespace

// Has to match what init() lays out: 80, or 110 with the time line. The history page adds these
// heights up to hold its scroll position, and would jump if they were off.
double AudioCell::heightOf(const Map& row) {
    return CONTENT_HEIGHT + (shouldShowTime(row) ? TIME_HEIGHT : 0);
}

void AudioCell::init(Cell cell, bool isMine) {
    const Gravity avatarSide = (isMine ? Right : Left) | CenterVertical;
    const Gravity farSide = (isMine ? Left : Right) | CenterVertical;
    ZStack wave = ZStack{ivVoiceWave_.fillParent(), waveAnimation_.fillParent()}.size(60, 24);
    audioView_
        .add(ivAudioBg_.fillParent(), wave.gravity(avatarSide).marginSides(18),
             tvLength_.gravity(farSide).marginSides(18))
        .size(160, 44);

    HStack content = isMine ? HStack{audioView_, ivAvatar_} : HStack{ivAvatar_, audioView_};
    cell.add(VStack{tvTime_.size(MatchParent, TIME_HEIGHT).padding(10, 0, 0, 0),
                    content.spacing(10).alignChildren(avatarSide).size(MatchParent, CONTENT_HEIGHT)}
                 .width(MatchParent)
                 .marginSides(SIDE_MARGIN));
}

void AudioCell::fillData(const Map& row, std::function<void()> onTap, std::function<void()> onLongPress) {
    row_ = row;
    const Map shout = row.map("source");
    ivAvatar_.url(shout.map("ownerInfo").text("avatar")).onTap([this, shout] {
        gotoPersonalProfile(context_, shout.text("avatarGoto"), "audio_record_page_msg_avatar");
    });
    // Set on each fill, because a reused cell may come from a row that differed in this.
    tvTime_.gone(!shouldShowTime(row));
    if (shouldShowTime(row)) {
        tvTime_.text(getTimeDesc(createAt(row), static_cast<double>(nuv::ZylOS(context_.clock()).time())));
    }
    audioView_.onTap(std::move(onTap)).onLongPress(std::move(onLongPress));
    updatePlayView();
}

void AudioCell::updatePlayView() {
    const bool playing = isPlaying();
    if (playing) {
        startAnimation();
    } else {
        stopAnimation();
    }
    // At rest the bubble shows the full duration, rounded up: 7.2 seconds read as "8s".
    tvLength_.text(std::to_string(playing ? playing_.leftSeconds : secondsLeft(row_)) + "s");
    ivAudioBg_.url(hostImage(playing ? SELECTED_AUDIO_BG : UNSELECTED_AUDIO_BG));
    updateWave();
}

void AudioCell::appear() {
    // Restarts the wave that disappear() stopped, if the shout is still playing.
    if (isPlaying()) startAnimation();
}

bool AudioCell::isPlaying() const {
    // A tapped shout whose clip has not begun to sound has 0 seconds left and still looks idle.
    // `curPlayingData` may be dereferenced only after the first check.
    return playing_.isPlaying() && hasAudioId(*playing_.curPlayingData, getAudioId(row_)) && playing_.leftSeconds > 0;
}

void AudioCell::startAnimation() {
    // The flag is set when the file has loaded, so several calls can pass here in the meantime.
    // The same check in the callback lets just one of them start the wave.
    if (isPlayingAnim_) return;
    SvgaParser(context_).parse(hostImage(SVGA_URL), [this](const SvgaAnimation& animation) {
        // While it loaded, the shout may have stopped, or the cell gone to another.
        if (isPlayingAnim_ || !isPlaying()) return;
        waveAnimation_.animation(animation).start();
        isPlayingAnim_ = true;
        updateWave();
    });
}

void AudioCell::stopAnimation() {
    // Clears the flag as it reads it, so that repeated calls stop the view once.
    if (std::exchange(isPlayingAnim_, false)) waveAnimation_.stop();
}

// One of the two pictures shows at a time, and the still one stays while the animation loads.
void AudioCell::updateWave() {
    waveAnimation_.hidden(!isPlayingAnim_);
    ivVoiceWave_.hidden(isPlayingAnim_);
}

}  // namespace kovira::shouts::speak
