#include "desktop/window/phone_window.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPainter>
#include <QtMath>
#include <cmath>
#include <utility>

#include "desktop/paint/qt_types.h"
#include "desktop/paint/screen_painter.h"
#include "host/shell/scheduler.h"
#include "host/view/scrollable.h"
#include "host/view/touch_tracker.h"

namespace kovira::desktop {
namespace {

constexpr QSize SMALLEST_SCREEN(NARROWEST_SCREEN_WIDTH, 480);
constexpr double POINTS_PER_NOTCH = 72;

/// How far the content is to move on.
QPointF distanceOf(const QWheelEvent& event) {
    // Where only a wheel is at work, the pixels that some systems report cannot be relied on.
    if (event.phase() != Qt::NoScrollPhase && !event.pixelDelta().isNull()) return -event.pixelDelta();
    return -QPointF(event.angleDelta()) * POINTS_PER_NOTCH / QWheelEvent::DefaultDeltasPerStep;
}

}  // namespace

PhoneWindow::PhoneWindow(Shell& shell)
    : shell_(shell), realTime_(shell.scheduler()), editor_(shell, [this] { update(); }) {
    const QSize screen = toQt(shell.screen()).toSize();
    setWindowTitle(QStringLiteral("Kovira"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(SMALLEST_SCREEN.boundedTo(screen));
    resize(screen);

    nextFrame_.setSingleShot(true);
    nextFrame_.setTimerType(Qt::PreciseTimer);
    nextFrame_.setInterval(qFloor(Scheduler::FRAME_SECONDS * 1000));
    nextFrame_.callOnTimeout([this] {
        realTime_.catchUp();
        update();
    });

    for (const auto& window : shell.windows()) {
        windowOpened(*window, Animation::None);
    }
    focusChanged();
    shell_.setDisplay(this);
}

PhoneWindow::~PhoneWindow() {
    shell_.setDisplay(nullptr);
}

void PhoneWindow::windowOpened(const Window& window, Animation animation) {
    transitions_.opened(window, isVisible() ? animation : Animation::None, now());
}

void PhoneWindow::windowClosing(const Window& window, Animation animation) {
    transitions_.closing(window, animation, snapshot(window, devicePixelRatio()), now());
}

void PhoneWindow::focusChanged() {
    // First, so that what was being composed for one input does not land in the next.
    QGuiApplication::inputMethod()->reset();
    editor_.focusChanged();
    setAttribute(Qt::WA_InputMethodEnabled, shell_.focusedInput() != nullptr);
}

void PhoneWindow::paintEvent(QPaintEvent* /*event*/) {
    const double scale = devicePixelRatio();
    const QSize pixels(qCeil(width() * scale), qCeil(height() * scale));
    if (frame_.size() != pixels) frame_ = QImage(pixels, QImage::Format_RGB32);
    frame_.setDevicePixelRatio(scale);

    shell_.layOut();
    {
        QPainter painter(&frame_);
        paintScreen(painter, shell_, {transitions_.layersAt(now()), &editor_.editing()});
    }
    QPainter(this).drawImage(0, 0, frame_);

    if (transitions_.isMovingAt(now()) && !nextFrame_.isActive()) nextFrame_.start();
    if (shell_.focusedInput()) updateMicroFocus(Qt::ImQueryInput);
}

void PhoneWindow::resizeEvent(QResizeEvent* /*event*/) {
    realTime_.catchUp();
    shell_.resize({static_cast<double>(width()), static_cast<double>(height())});
}

void PhoneWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    realTime_.catchUp();
    const Point point = fromQt(event->position());
    if (!shell_.isInForeground()) {
        shell_.returnToApp();
    } else if (isOnFocusedInput(point)) {
        drag_ = Drag::Selection;
        editor_.moveCursor(point, event->modifiers().testFlag(Qt::ShiftModifier));
    } else {
        drag_ = Drag::Touch;
        shell_.press(point);
    }
}

void PhoneWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
    if (drag_ != Drag::Selection) return;
    drag_ = Drag::None;
    editor_.selectAll();
}

void PhoneWindow::mouseMoveEvent(QMouseEvent* event) {
    realTime_.catchUp();
    if (drag_ == Drag::Touch) shell_.move(fromQt(event->position()));
    if (drag_ == Drag::Selection) editor_.moveCursor(fromQt(event->position()), true);
}

void PhoneWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    realTime_.catchUp();
    if (std::exchange(drag_, Drag::None) == Drag::Touch) shell_.release(fromQt(event->position()));
}

void PhoneWindow::wheelEvent(QWheelEvent* event) {
    realTime_.catchUp();
    if (!reachesPages() || drag_ != Drag::None) return;

    const Point point = fromQt(event->position());
    const QPointF distance = distanceOf(*event);
    if (std::abs(distance.x()) > std::abs(distance.y())) {
        scrollAt(point, Axis::Horizontal, distance.x());
    } else if (!scrollAt(point, Axis::Vertical, distance.y())) {
        // Most mice have no sideways wheel.
        scrollAt(point, Axis::Horizontal, distance.y());
    }
}

void PhoneWindow::keyPressEvent(QKeyEvent* event) {
    realTime_.catchUp();
    const int key = event->key();
    const bool isReturn = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key != Qt::Key_F2 && key != Qt::Key_Escape && !isReturn) {
        if (reachesPages()) editor_.type(*event);
        return;
    }

    // Held down, these would close window after window, or send one message many times.
    if (event->isAutoRepeat()) return;
    if (!shell_.isInForeground()) {
        if (key == Qt::Key_F2) shell_.returnToApp();
    } else if (key == Qt::Key_F2) {
        shell_.leaveApp();
    } else if (isReturn) {
        shell_.pressReturn();
    } else {
        shell_.back();
    }
}

void PhoneWindow::inputMethodEvent(QInputMethodEvent* event) {
    if (reachesPages()) editor_.compose(*event);
}

QVariant PhoneWindow::inputMethodQuery(Qt::InputMethodQuery query) const {
    return query == Qt::ImEnabled ? QVariant(shell_.focusedInput() != nullptr) : editor_.query(query);
}

bool PhoneWindow::scrollAt(Point point, Axis axis, double distance) {
    const Window* window = shell_.windowAt(point);
    Node* scroller = window ? scrollerAt(window->surface(), point - window->frame().origin(), axis) : nullptr;
    if (!scroller) return false;
    scroller->shared_from_this()->scrollable()->scrollBy(distance);
    return true;
}

bool PhoneWindow::isOnFocusedInput(Point point) const {
    // A view that lies over the input, such as its clear button, still gets its taps.
    const Window* window = shell_.windowAt(point);
    return window && editor_.contains(point) &&
           tapTargetAt(window->surface(), point - window->frame().origin()) == shell_.focusedInput();
}

double PhoneWindow::now() const {
    return shell_.scheduler().now();
}

}  // namespace kovira::desktop
