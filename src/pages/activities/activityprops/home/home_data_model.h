#pragma once

#include <cstdint>

#include "pages/activities/props/common.h"

namespace kovira::activities::activityprops {

/// The user's state in the activity, by the server's numbers.
enum class HomeState : std::int64_t {
    Unknown = 0,
    MayDraw = 1,
    NoDrawsLeft = 2,
    NeedsHelp = 3,
    NoFriends = 4,
    Offline = 5,
    AppTooOld = 6,
};

/// What the home shows, and where the activity was opened from. It outlives each home page of the window, and is used
/// through `Context::instance`.
class HomeDataModel {
public:
    explicit HomeDataModel(Context& context) : context_(context) {}

    /// Calls back once the call has ended, answered or not. A failure leaves the model as it was, so that the screen of
    /// the last state shows again.
    void request(bool isReselcted, std::function<void()> callback);

    std::string sourcePage = "1";
    std::string source = props::TYPE_APPLY;
    HomeState type = HomeState::Unknown;
    /// The texts, pictures and friends of the state's screen.
    Map scene;

private:
    void handleData(const Map& data);

    Context& context_;
};

}  // namespace kovira::activities::activityprops
