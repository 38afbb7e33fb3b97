#pragma once

#include <QString>
#include <QTextLayout>

#include "host/view/input_node.h"

class QPainter;

namespace kovira::desktop {

/// What the back end knows about the focused input beyond its text. Positions count UTF-16 units.
struct Editing {
    int cursor = 0;
    /// The other end of the selection.
    int anchor = 0;
    /// What the input method is composing at the cursor, and where its own cursor is in that.
    QString composition;
    int compositionCursor = 0;
    /// How many points of a long text have moved out to the left.
    double scroll = 0;
    bool showsCaret = true;
};

/// An input's text or placeholder, set on its line and scrolled to the caret. Points are in the node's coordinates.
class InputLine {
public:
    /// `editing` is for the input that has the focus.
    InputLine(const InputNode& input, const Editing* editing);

    double scroll() const { return scroll_; }
    Rect caret() const;
    int positionAt(double x) const;
    void paint(QPainter& painter) const;

private:
    /// The box, as high as the line, from one position of the shown text to another.
    Rect stretch(int from, int to) const;
    int caretPosition() const;

    const InputNode::Options& options_;
    const Editing* editing_;
    Rect box_;
    bool showsPlaceholder_ = false;
    QTextLayout layout_;
    QTextLine line_;
    double scroll_ = 0;
    /// Where the text starts.
    double left_ = 0;
};

}  // namespace kovira::desktop
