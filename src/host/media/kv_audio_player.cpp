/*
 * Feeds the page's callbacks from one sound at a time. The setters only store the address and the
 * callbacks in a shared state; `play` hands the media a listener that looks them up at the moment
 * of each report, so a callback set during playback takes effect at once. Dropping the sound, by
 * `reset`, by the next `play` or with the window, is what ends the reports.
 */
#include "host/media/kv_audio_player.h"

#include <string>

#include "host/media/media.h"
#include "host/shell/context.h"

namespace kovira {
namespace {

/// Takes a copy of the callback, since it may replace itself.
template <class... Arguments>
void callPage(Context& context, std::function<void(Arguments...)> callback, Arguments... arguments) {
    if (callback) context.run([&] { callback(arguments...); });
}

}  // namespace

struct KVAudioPlayer::State {
    std::string url;
    Sound::Listener page;
    std::shared_ptr<Sound> sound;
};

KVAudioPlayer::KVAudioPlayer(Context& context) : context_(context), state_(std::make_shared<State>()) {
    // The window's handler holds the state weakly, so it does not keep the state of a player that
    // goes first; emptying the state also frees whatever the page's callbacks captured.
    context.window().onDestroy([weak = std::weak_ptr(state_)] {
        if (const auto state = weak.lock()) *state = {};
    });
}

KVAudioPlayer::~KVAudioPlayer() = default;

KVAudioPlayer& KVAudioPlayer::src(std::string_view url) {
    state_->url = url;
    return *this;
}

KVAudioPlayer& KVAudioPlayer::setDidStartCallback(std::function<void()> callback) {
    state_->page.started = std::move(callback);
    return *this;
}

KVAudioPlayer& KVAudioPlayer::setProgressCallback(std::function<void(double)> callback) {
    state_->page.progressed = std::move(callback);
    return *this;
}

KVAudioPlayer& KVAudioPlayer::setFinishCallback(std::function<void()> callback) {
    state_->page.finished = std::move(callback);
    return *this;
}

void KVAudioPlayer::play() {
    reset();
    if (context_.window().isClosed()) return;

    Sound::Listener listener{
        .started = [this] { callPage(context_, state_->page.started); },
        .progressed = [this](double fraction) { callPage(context_, state_->page.progressed, fraction); },
        .finished = [this] { callPage(context_, state_->page.finished); },
    };
    state_->sound = context_.media().playSound(state_->url, std::move(listener));
}

void KVAudioPlayer::reset() {
    state_->sound.reset();
}

}  // namespace kovira
