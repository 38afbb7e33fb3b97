#pragma once

#include <functional>
#include <string_view>

namespace kovira {

class AlertDialog;
class Context;

/// The native app takes the empty style for a sheet.
enum class AlertStyle { Sheet, Alert };
/// The native app takes the empty style for the default.
enum class ActionStyle { Default, Cancel, Destructive };

/// The native app's alert or action sheet. Choosing an action closes it and calls that action's handler, once.
///
///     KVAlert(context).setAlert("确认删除？", "", AlertStyle::Alert)
///         .addAction("取消", ActionStyle::Cancel)
///         .addAction("删除", ActionStyle::Destructive, [this] { remove(); })
///         .show();
///
/// This is a cheap handle on an alert that the page's runtime owns, so a handler may capture a copy of it.
class KVAlert {
public:
    explicit KVAlert(Context& context);

    KVAlert& setAlert(std::string_view title, std::string_view message, AlertStyle style);
    KVAlert& addAction(std::string_view title, ActionStyle style = ActionStyle::Default,
                       std::function<void()> handler = {});
    /// On Android, lets the user leave without choosing: by the back key, or a tap outside.
    KVAlert& setCancelableAndroid(bool cancelable);

    void show() const;
    /// Closes it without choosing. Harmless when it is not shown.
    void dismiss() const;

private:
    AlertDialog* dialog_;
};

}  // namespace kovira
