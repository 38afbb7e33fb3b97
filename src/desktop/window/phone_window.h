#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "desktop/window/input_editor.h"
#include "desktop/window/real_time.h"
#include "desktop/window/transitions.h"
#include "host/shell/shell.h"

namespace kovira::desktop {

/// Shows a shell's screen on the desktop, and runs its scheduler in real time.
///
/// The mouse is the finger, the wheel scrolls, Esc is the back key, and F2 leaves the app and returns to it.
class PhoneWindow final : public QWidget, private Display {
public:
    explicit PhoneWindow(Shell& shell);
    ~PhoneWindow() override;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    /// What the mouse button is doing while it is down.
    enum class Drag { None, Touch, Selection };

    void needsPaint() override { update(); }
    void windowOpened(const Window& window, Animation animation) override;
    void windowClosing(const Window& window, Animation animation) override;
    void focusChanged() override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

    /// Whether there was something under the point to scroll along the axis.
    bool scrollAt(Point point, Axis axis, double distance);
    bool isOnFocusedInput(Point point) const;
    bool reachesPages() const { return shell_.isInForeground() && !shell_.isInputBlocked(); }
    double now() const;

    Shell& shell_;
    RealTime realTime_;
    Transitions transitions_;
    /// Mutable because answering the input method first reads the input's text.
    mutable InputEditor editor_;
    QTimer nextFrame_;
    QImage frame_;
    Drag drag_ = Drag::None;
};

}  // namespace kovira::desktop
