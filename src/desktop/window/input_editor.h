#pragma once

#include <QLineEdit>
#include <QTimer>
#include <functional>

#include "desktop/paint/input_line.h"

namespace kovira {
class Shell;
}

namespace kovira::desktop {

/// Edits the input that has the keyboard. Points are in screen coordinates.
///
/// A line edit that is never shown does the editing, so that keys, the clipboard, undo and input methods behave as
/// they do everywhere else on the desktop.
class InputEditor {
public:
    InputEditor(Shell& shell, std::function<void()> needsPaint);

    /// Starts afresh on whichever input has the keyboard now.
    void focusChanged();

    void type(QKeyEvent& event);
    void compose(QInputMethodEvent& event);
    QVariant query(Qt::InputMethodQuery query);

    bool contains(Point point) const;
    void moveCursor(Point point, bool selects);
    void selectAll();

    /// Up to date with the input, whose page may have changed its text.
    const Editing& editing();

private:
    InputNode* input() const;
    Point inputOrigin() const;
    void readInput();
    void send(QEvent& event);
    /// Takes what is over the length cap from what was just typed; the input would take it from the end.
    void dropExcess();
    /// Shows the caret, and starts its blinking over.
    void cursorMoved();

    Shell& shell_;
    std::function<void()> needsPaint_;
    QLineEdit line_;
    Editing editing_;
    QTimer blink_;
};

}  // namespace kovira::desktop
