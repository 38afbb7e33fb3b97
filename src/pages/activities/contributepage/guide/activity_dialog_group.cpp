/*
 * Builds the panel that holds a guide's parts, and lets a downward drag close it where it is a
 * sheet. The builder calls stack their parts in `root_`, and `build` must come last, since it adds
 * what only a sheet has and hands the stack over. `isSheet` decides the panel's height, its top
 * inset and its final look. Button taps go through `selectAction`, which reports the tap before
 * the guide's own step may run.
 */
#include "pages/activities/contributepage/guide/activity_dialog_group.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "pages/common/toast.h"

namespace kovira::activities::contributepage {
namespace {

constexpr double SHEET_HEIGHT = 600;
/// The content slot's margins.
constexpr double SLOT_TOP = 80;
constexpr double SLOT_BOTTOM = 140;
/// How far the subtitle and the gap under it reach into the slot.
constexpr double SUBTITLE_OVERHANG = 30;

}  // namespace

ActivityDialogGroup::ActivityDialogGroup(Context& context) : context_(context) {
    root_.add(Image(hostImage("/s1/u/bcajcjihj/activity_gradule01.png")).mode(ContentMode::Stretch).fillParent());
}

// A height of exactly 600 is not enough, so the fallback passed in for the screen's height gives a
// full-window panel.
bool ActivityDialogGroup::isSheet() const {
    return context_.isIOS() && context_.device().screenHeight(SHEET_HEIGHT) > SHEET_HEIGHT;
}

// The content is centred in its slot, so what the headings take at the top has to be taken off
// twice. A sheet leaves 600 - 80 - 140 - 2 * 30 = 320. In a window of 800 with a top inset of 44
// it is 800 - 220 - 2 * 74 = 432. A very low window gives 0, not a negative height.
double ActivityDialogGroup::freeHeight() const {
    const double panelHeight = isSheet() ? SHEET_HEIGHT : context_.window().size().height;
    return std::max(0.0, panelHeight - SLOT_TOP - SLOT_BOTTOM - 2 * (topInset() + SUBTITLE_OVERHANG));
}

double ActivityDialogGroup::topInset() const {
    return isSheet() ? 0 : context_.window().safeArea().top;
}

ActivityDialogGroup& ActivityDialogGroup::title(std::string_view text) {
    addHeading(Label(text).font(HEADLINE), 36);
    return *this;
}

ActivityDialogGroup& ActivityDialogGroup::subTitle(std::string_view text) {
    addHeading(Label(text).font(BODY).color(TEXT_SECONDARY), 74);
    return *this;
}

// The inset moves the headings down but not the content slot, which is why `freeHeight` counts it
// too.
void ActivityDialogGroup::addHeading(Label label, double top) {
    root_.add(label.gravity(CenterHorizontal).margins(topInset() + top, SIDE_MARGIN, 0, SIDE_MARGIN));
}

ActivityDialogGroup& ActivityDialogGroup::selectText(std::string_view text) {
    checkText_.text(text);
    root_.add(checkRow_.gravity(Bottom | CenterHorizontal).margins(0, SIDE_MARGIN, 115, SIDE_MARGIN));
    return *this;
}

ActivityDialogGroup& ActivityDialogGroup::contentView(const View& view) {
    root_.add(ZStack{view}.fillParent().margins(SLOT_TOP, 0, SLOT_BOTTOM, 0));
    return *this;
}

ActivityDialogGroup& ActivityDialogGroup::bottomView(const View& view) {
    root_.add(buttonSlot().add(view).gravity(Bottom));
    return *this;
}

ActivityDialogGroup& ActivityDialogGroup::scrollingContent(const List& block) {
    scrollingContent_ = block;
    return *this;
}

View ActivityDialogGroup::build() {
    if (!isSheet()) return root_.fillParent();
    showIndicator();
    addGesture();
    return root_.size(MatchParent, SHEET_HEIGHT).gravity(Bottom).background(GROUND).topRadius(30).clips();
}

void ActivityDialogGroup::showIndicator() {
    root_.add(View().size(30, 4).radius(2).background({65, 65, 65}).gravity(CenterHorizontal).marginTop(10));
}

void ActivityDialogGroup::addGesture() {
    // The guide's root closes the page on a tap beside the sheet. Taps on the panel are swallowed
    // so that they do not close it as well.
    root_.swallowTaps().onTouch([this](Touch touch) {
        if (touch.phase == Touch::Phase::Begin) {
            touchBegin_ = touch.position;
            // Decided once for the whole touch: a drag that brings the block back to its top
            // midway still does not close the sheet.
            dragCloses_ = !scrollsBack(touch.position);
        }
        if (touch.phase == Touch::Phase::Move && dragCloses_) gestureAction(touchBegin_, touch.position);
    });
}

bool ActivityDialogGroup::scrollsBack(Point touched) const {
    if (!scrollingContent_ || scrollingContent_->offset() <= 0) return false;
    const Point origin = scrollingContent_->toWindow();
    const Size size = scrollingContent_->laidOutSize();
    return Rect{origin.x, origin.y, size.width, size.height}.contains(touched);
}

void ActivityDialogGroup::gestureAction(Point begin, Point end) {
    // Only a move that goes further down than sideways closes. From (100, 200) to (110.6, 215.2)
    // the move is (10, 15), and 15 > 10 closes; an upward move has a negative y and cannot.
    const Point moved = Point{std::floor(end.x), std::floor(end.y)} - begin;
    if (moved.y > std::abs(moved.x)) context_.navigator().close();
}

// The tick is read when the tap is reported, so changing it while the request runs has no effect
// on the report.
void ActivityDialogGroup::selectAction(std::string_view type, std::string_view feedId, std::function<void()> result) {
    context_.toast().showLoading();
    httpClient_.post(BUTTON_CLICK_API, clickReport(type, feedId, checkRow_.isTicked()),
                     [this, result = std::move(result)](const HttpResult& report) {
                         context_.toast().endLoading();
                         if (!report.success) return toastUnlessEmpty(context_, getToast(report.response));
                         // A guide that has closed meanwhile goes on nowhere, though a failure is still told.
                         if (!context_.window().isClosed()) result();
                     });
}

}  // namespace kovira::activities::contributepage
