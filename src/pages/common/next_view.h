#pragma once

#include <optional>

#include "host/shell/context.h"

namespace kovira {

/// A button at the bottom right of a page, which rides just above the keyboard while that is up.
///
/// A page keeps one as a member, and adds `nextView().onTap(...)` to a `ZStack` that fills its window.
class NextView {
public:
    /// The pink "下一步".
    explicit NextView(Context& context);
    /// For a button with a look and a right margin of its own.
    NextView(Context& context, View button);
    NextView(const NextView&) = delete;
    NextView& operator=(const NextView&) = delete;

    View nextView() const { return nextView_; }

private:
    void setKeyboardListener();
    void keyboardShowChange(bool isShown, double height);
    void keyboardShow(bool isShown, double height);
    void place(bool isShown);
    double raisedMargin() const;

    Context& context_;
    View nextView_;
    /// The last height above 0 that the window reported.
    std::optional<double> keyboardHeight_;
    bool keyboardShowing_ = false;
};

}  // namespace kovira
