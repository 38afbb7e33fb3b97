/*
 * Keeps a button in the bottom right corner and moves it by its bottom margin alone. The
 * constructor sets the resting margin, then registers two window callbacks that both end in
 * `place`. The frame report places the button every time, since the height may change while the
 * keyboard stays up; the shown report does so only when the state flips. Both capture `this`, so
 * they rely on the object staying at its address.
 */
#include "pages/common/next_view.h"

#include <algorithm>
#include <cmath>

#include "host/view/image.h"
#include "host/view/stack.h"
#include "pages/common/theme.h"

namespace kovira {
namespace {

constexpr double RESTING_MARGIN = 30;
constexpr double KEYBOARD_GAP = 15;

// Android sometimes reports a height that no keyboard has. A margin beyond these bounds is not believed.
constexpr double MAX_MARGIN = 600;
constexpr double LEAST_ROOM_ABOVE = 200;
constexpr double DEFAULT_SCREEN_HEIGHT = 500;

View nextButton() {
    return HStack{Label("下一步").font(16).bold().color(BLACK),
                  Image(hostImage("/s1/u/bcajcjihj/login_next.png")).size(8, 15).marginLeft(6)}
        .alignChildren(Center)
        .size(105, 60)
        .marginRight(13)
        .radius(12)
        .background(ACCENT);
}

}  // namespace

NextView::NextView(Context& context) : NextView(context, nextButton()) {}

NextView::NextView(Context& context, View button) : context_(context), nextView_(button) {
    nextView_.gravity(Bottom | Right).marginBottom(RESTING_MARGIN);
    setKeyboardListener();
}

void NextView::setKeyboardListener() {
    context_.window().onKeyboardFrame([this](double oldHeight, double newHeight) {
        keyboardShowChange(oldHeight != 0 || newHeight != 0, newHeight);
    });
    context_.window().onKeyboard([this](bool isShown, double height) { keyboardShow(isShown, height); });
}

void NextView::keyboardShowChange(bool isShown, double height) {
    if (height > 0) keyboardHeight_ = height;
    place(isShown);
}

void NextView::keyboardShow(bool isShown, double height) {
    if (height > 0) keyboardHeight_ = height;
    if (isShown != keyboardShowing_) place(isShown);
}

void NextView::place(bool isShown) {
    // Until a height above 0 has come, nothing moves and the state stays unmarked, so a later
    // report can still raise the button.
    if (!keyboardHeight_) return;
    keyboardShowing_ = isShown;
    nextView_.marginBottom(isShown ? raisedMargin() : RESTING_MARGIN);
}

double NextView::raisedMargin() const {
    const double margin = std::floor(keyboardHeight_.value_or(0)) + KEYBOARD_GAP;
    if (context_.isIOS()) return margin;

    const double screenHeight = std::floor(context_.device().screenHeight(DEFAULT_SCREEN_HEIGHT));
    // On a screen 640 high the bound is min(440, 600) = 440: a keyboard of 300 gives a margin of
    // 315, while one of 430 gives 445 and leaves the button at 30.
    return margin > std::min(screenHeight - LEAST_ROOM_ABOVE, MAX_MARGIN) ? RESTING_MARGIN : margin;
}

}  // namespace kovira
