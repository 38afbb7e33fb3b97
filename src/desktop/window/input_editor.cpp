#include "desktop/window/input_editor.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <algorithm>
#include <utility>

#include "desktop/paint/qt_types.h"
#include "host/shell/shell.h"
#include "host/value/text.h"

namespace kovira::desktop {
namespace {

constexpr int BLINK_MILLISECONDS = 530;

int cursorInComposition(const QInputMethodEvent& event) {
    const int length = static_cast<int>(event.preeditString().size());
    for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) return std::clamp(attribute.start, 0, length);
    }
    return length;
}

}  // namespace

InputEditor::InputEditor(Shell& shell, std::function<void()> needsPaint)
    : shell_(shell), needsPaint_(std::move(needsPaint)) {
    blink_.setInterval(BLINK_MILLISECONDS);
    blink_.callOnTimeout([this] {
        editing_.showsCaret = !editing_.showsCaret;
        needsPaint_();
    });
}

void InputEditor::focusChanged() {
    editing_ = {};
    line_.setText(input() ? QString::fromStdString(input()->text()) : QString());
    cursorMoved();
}

void InputEditor::type(QKeyEvent& event) {
    if (input()) send(event);
}

void InputEditor::compose(QInputMethodEvent& event) {
    if (!input()) return;
    readInput();
    editing_.composition = event.preeditString();
    editing_.compositionCursor = cursorInComposition(event);
    send(event);
}

QVariant InputEditor::query(Qt::InputMethodQuery query) {
    if (!input()) return {};
    const Editing& state = editing();
    switch (query) {
        case Qt::ImCursorRectangle:
        case Qt::ImAnchorRectangle: return toQt(InputLine(*input(), &state).caret().moved(inputOrigin()));
        case Qt::ImHints:
            return static_cast<int>(input()->options().keyboard == KeyboardKind::Number ? Qt::ImhDigitsOnly
                                                                                        : Qt::ImhNone);
        default: return line_.inputMethodQuery(query);
    }
}

bool InputEditor::contains(Point point) const {
    return input() && input()->bounds().contains(point - inputOrigin());
}

void InputEditor::moveCursor(Point point, bool selects) {
    if (!input() || !editing_.composition.isEmpty()) return;
    const Editing& state = editing();
    const int position = InputLine(*input(), &state).positionAt(point.x - inputOrigin().x);
    const int anchor = selects ? state.anchor : position;
    line_.setCursorPosition(position);
    if (anchor != position) line_.setSelection(anchor, position - anchor);
    cursorMoved();
}

void InputEditor::selectAll() {
    if (!editing_.composition.isEmpty()) return;
    line_.selectAll();
    cursorMoved();
}

const Editing& InputEditor::editing() {
    if (!input()) return editing_;
    readInput();
    editing_.cursor = line_.cursorPosition();
    editing_.anchor = line_.inputMethodQuery(Qt::ImAnchorPosition).toInt();
    editing_.scroll = InputLine(*input(), &editing_).scroll();
    return editing_;
}

InputNode* InputEditor::input() const {
    return shell_.focusedInput();
}

Point InputEditor::inputOrigin() const {
    const auto* window = dynamic_cast<const Window*>(input()->stage());
    return input()->toWindow({}) + (window ? window->frame().origin() : Point{});
}

void InputEditor::readInput() {
    const QString text = QString::fromStdString(input()->text());
    if (text == line_.text()) return;

    // The cursor stays as far from the end as it was: where it stood, if the input has refused what was typed there.
    const qsizetype behindCursor = line_.text().size() - line_.cursorPosition();
    editing_.composition.clear();
    editing_.compositionCursor = 0;
    line_.setText(text);
    line_.setCursorPosition(static_cast<int>(std::max<qsizetype>(0, text.size() - behindCursor)));
}

void InputEditor::send(QEvent& event) {
    readInput();
    const QString before = line_.text();
    QCoreApplication::sendEvent(&line_, &event);
    if (line_.text() != before) {
        dropExcess();
        const auto keptAlive = input()->shared_from_this();
        input()->edit(line_.text().toStdString());
    }
    cursorMoved();
}

void InputEditor::dropExcess() {
    const int most = input()->options().maxLength;
    const int excess = characterCount(line_.text().toStdString()) - most;
    if (most <= 0 || excess <= 0) return;

    const std::string head = line_.text().left(line_.cursorPosition()).toStdString();
    const auto kept = QString::fromStdString(firstCharacters(head, std::max(0, characterCount(head) - excess))).size();
    line_.setSelection(static_cast<int>(kept), line_.cursorPosition() - static_cast<int>(kept));
    line_.insert({});
}

void InputEditor::cursorMoved() {
    editing_.showsCaret = true;
    if (input()) {
        blink_.start();
    } else {
        blink_.stop();
    }
    needsPaint_();
}

}  // namespace kovira::desktop
