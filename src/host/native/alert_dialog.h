#pragma once

#include <functional>
#include <string>
#include <utility>

#include "host/native/alert_view.h"

namespace kovira {

class Context;

/// An alert in a window of its own, on behalf of the page whose runtime owns it.
class AlertDialog {
public:
    AlertDialog(Context& page, std::string windowName) : page_(page), windowName_(std::move(windowName)) {}

    AlertContent& content() { return content_; }
    void setCancelableAndroid(bool cancelable) { isCancelableOnAndroid_ = cancelable; }

    void show();
    void dismiss();

private:
    void build(Context& dialog);
    /// Closes the window and runs the handler as the page's callback, unless the alert has ended already.
    void endWith(const std::function<void()>& handler);
    const AlertAction* cancelAction() const;
    void cancel();

    Context& page_;
    std::string windowName_;
    AlertContent content_;
    bool isCancelableOnAndroid_ = false;
    /// The runtime of the alert's window, until the alert ends.
    Context* dialog_ = nullptr;
};

}  // namespace kovira
