#include "host/native/comment_bar.h"

#include <algorithm>
#include <utility>

#include "host/native/palette.h"
#include "host/shell/context.h"
#include "host/value/text.h"
#include "host/view/node.h"

namespace kovira {
namespace {

constexpr double BAR_HEIGHT = 56;
constexpr double FIELD_HEIGHT = 40;
constexpr double BUTTON_HEIGHT = 34;
/// Between the bar and the row that is being answered.
constexpr double ANCHOR_GAP = 8;

}  // namespace

/// While the keyboard is up, lays its children out in all of the window that is left above it, whatever its own frame.
class CommentBar::Dock final : public Node {
public:
    explicit Dock(const PageWindow& window) : window_(window) {}

    void setKeyboardHeight(double height) {
        if (std::exchange(keyboardHeight_, height) != height) invalidateLayout();
    }

private:
    void arrangeContent(const Rect& box) override {
        const Rect aboveKeyboard{box.x, -toWindow({}).y, box.width, window_.size().height - keyboardHeight_};
        Node::arrangeContent(keyboardHeight_ > 0 ? aboveKeyboard : box);
    }

    const PageWindow& window_;
    double keyboardHeight_ = 0;
};

CommentBar::CommentBar(Context& context) : context_(context), dock_(std::make_shared<Dock>(context.window())) {
    input_.font(15)
        .returnKey(ReturnKey::Send)
        .onChange([this](const std::string&) { refresh(); })
        .onReturn([this] { send(); })
        .onFocusChange([this](bool focused) { setTyping(focused); });
    field_.add(input_.size(0, MatchParent).weight(1), count_.font(12).color(palette::SECONDARY_TEXT).marginLeft(8))
        .alignChildren(CenterVertical)
        .size(0, FIELD_HEIGHT)
        .weight(1)
        .padding(0, 16, 0, 16)
        .round()
        .onTap([this] { showKeyboard(); });
    sendIcon_.font(18).bold().width(BUTTON_HEIGHT);
    sendText_.font(15).medium().padding(0, 14, 0, 14);
    for (Label button : {sendIcon_, sendText_}) {
        button.color(BLACK).align(Center).height(BUTTON_HEIGHT).background(palette::ACCENT).round().marginLeft(10);
        button.onTap([this] { send(); });
    }
    bar_.add(HStack{field_, sendIcon_, sendText_}.alignChildren(CenterVertical).size(MatchParent, BAR_HEIGHT))
        .width(MatchParent)
        .swallowTaps();
    shade_.size(MatchParent, 60).gradient(CLEAR, BLACK.withAlpha(0.5), Direction::TopToBottom);
    strayTapCatcher_.fillParent().onTap([this] { dismissKeyboard(); });

    dock_->addChild(dimming_.fillParent().node().shared_from_this());
    dock_->addChild(VStack{shade_, bar_}.width(MatchParent).gravity(Bottom).node().shared_from_this());
    // Only on iOS does the dimming stand between the user and the page.
    if (context.isIOS()) dimming_.onTap([this] { dismissKeyboard(); });

    context.window().onKeyboard([this](bool /*isShown*/, double height) {
        keyboardHeight_ = height;
        refresh();
        liftList();
    });
    refresh();
}

std::shared_ptr<Node> CommentBar::root() const {
    return dock_;
}

void CommentBar::showKeyboard() {
    // An input would wait for its window, and raise the keyboard in the middle of the swipe that brings its page in.
    if (dock_->stage()) input_.focus();
}

void CommentBar::dismissKeyboard() {
    input_.unfocus();
}

void CommentBar::keepInSight(const ViewHandle& list, const ViewHandle& anchor) {
    showKeyboard();
    if (!isTyping_) return;
    if (lift_) {
        lift_->anchor = anchor;
    } else {
        lift_ = Lift{list, anchor};
    }
    liftList();
}

void CommentBar::setTyping(bool isTyping) {
    if (std::exchange(isTyping_, isTyping) == isTyping) return;
    if (isTyping) {
        catchStrayTaps();
    } else {
        strayTapCatcher_.removeFromParent();
        if (lift_) shiftList(0);
        lift_.reset();
    }
    refresh();
    // A copy, since the callback may set another.
    if (const auto callback = isTyping ? options_.onShow : options_.onDismiss) callback();
}

/// From behind everything else in the window, so that it gets only the taps that the page has no use for.
void CommentBar::catchStrayTaps() {
    Node* surface = dock_.get();
    while (surface->parent()) {
        surface = surface->parent();
    }
    surface->insertChild(0, strayTapCatcher_.node().shared_from_this());
}

void CommentBar::liftList() {
    if (!lift_ || keyboardHeight_ == 0) return;
    const double barTop = context_.window().size().height - keyboardHeight_ - BAR_HEIGHT;
    const double anchorDepth = lift_->anchor.toWindow({0, lift_->anchor.laidOutSize().height}).y;
    // Measured within the list, which may not have been laid out since it was last lifted.
    const Node& list = lift_->list.node();
    const double unliftedDepth = anchorDepth - list.frame().y + list.layout().margins.top + lift_->distance;
    shiftList(std::max(0.0, unliftedDepth + ANCHOR_GAP - barTop));
}

/// Moves the whole list, since scrolling could not bring its last rows high enough.
void CommentBar::shiftList(double distance) {
    const double change = distance - std::exchange(lift_->distance, distance);
    const Insets margins = lift_->list.node().layout().margins;
    lift_->list.marginTop(margins.top - change).marginBottom(margins.bottom + change);
}

bool CommentBar::canSend() const {
    return options_.sendsBlankText || input_.text().find_first_not_of(" \t") != std::string::npos;
}

void CommentBar::send() {
    if (!canSend()) return;
    // Copies, since the callback may change both.
    if (const auto callback = options_.onSend) callback(std::string(input_.text()));
    if (options_.dismissesOnSend) dismissKeyboard();
}

void CommentBar::refresh() {
    dock_->setKeyboardHeight(isTyping_ ? keyboardHeight_ : 0);
    dimming_.background(options_.dimmingColor).hidden(!isTyping_);
    shade_.gone(!options_.showsShade);
    bar_.background(isTyping_ ? options_.typingColor : options_.restingColor)
        .padding(0, 12, isTyping_ ? 0 : context_.window().safeArea().bottom, 12);
    field_.background(options_.fieldColor);
    input_.maxLength(options_.maxLength);

    const std::string cap = options_.maxLength > 0 ? "/" + std::to_string(options_.maxLength) : "";
    count_.text(std::to_string(characterCount(input_.text())) + cap).gone(!options_.showsCount);
    const double readiness = canSend() ? 1 : 0.35;
    sendIcon_.opacity(readiness).gone(!options_.showsSendIcon);
    sendText_.opacity(readiness).gone(!options_.showsSendText);
}

}  // namespace kovira
