#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/native/kv_alert.h"
#include "host/shell/device.h"
#include "host/view/view.h"

namespace kovira {

struct AlertAction {
    std::string title;
    ActionStyle style = ActionStyle::Default;
    std::function<void()> handler;
};

struct AlertContent {
    std::string title;
    std::string message;
    AlertStyle style = AlertStyle::Alert;
    std::vector<AlertAction> actions;
};

/// The alert's panel in the platform's look, with the gravity that places it in a window. A tap on an action calls that
/// action's handler.
View alertView(const AlertContent& content, const Device& device);

}  // namespace kovira
