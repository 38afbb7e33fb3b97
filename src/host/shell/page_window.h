#pragma once

#include <functional>

#include "host/value/value.h"
#include "host/view/view.h"

namespace kovira {

/// A page's window, as the page sees it. Its callbacks accumulate.
class PageWindow {
public:
    virtual ~PageWindow() = default;

    /// The query values of the page's URL; empty when absent.
    virtual Map urlParams() const = 0;
    /// The map that the opener attached; empty when absent.
    virtual Map extraInitMap() const = 0;

    /// Adds a root view on top of the others.
    virtual void add(const ViewHandle& root) = 0;
    virtual Size size() const = 0;
    /// How much of the window lies under the status bar and the home indicator.
    virtual Insets safeArea() const = 0;
    /// True from the moment that a close was asked for.
    virtual bool isClosed() const = 0;
    virtual void setBackKeyEnabled(bool enabled) = 0;
    /// Lowers the keyboard if an input of this window has it.
    virtual void endEditing() = 0;

    virtual void onAppear(std::function<void()> callback) = 0;
    virtual void onDisappear(std::function<void()> callback) = 0;
    virtual void onDestroy(std::function<void()> callback) = 0;
    /// The app has returned to the foreground, whether or not this window is on top.
    virtual void onForeground(std::function<void()> callback) = 0;
    /// The keyboard shows or hides for an input of this window. The height is the keyboard's, also when it hides.
    virtual void onKeyboard(std::function<void(bool isShown, double height)> callback) = 0;
    /// On iOS only, just before `onKeyboard`.
    virtual void onKeyboardFrame(std::function<void(double oldHeight, double newHeight)> callback) = 0;
    /// The host pushes new data into a feed card.
    virtual void onUpdateView(std::function<void(const Map& data)> callback) = 0;
};

}  // namespace kovira
