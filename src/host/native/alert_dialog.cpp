/*
 * Shows an alert in its own window and ends it once. `show` opens the window and `build` fills it;
 * an action, a tap beside the panel, the window's destruction and `dismiss` all come down to
 * `endWith`, which closes the window and then runs the chosen handler on the page.
 */
#include "host/native/alert_dialog.h"

#include <algorithm>

#include "host/native/native.h"
#include "host/shell/context.h"

namespace kovira {

void AlertDialog::show() {
    if (!dialog_) page_.native().presentDialog(windowName_, [this](Context& dialog) { build(dialog); });
}

void AlertDialog::dismiss() {
    endWith({});
}

void AlertDialog::build(Context& dialog) {
    dialog_ = &dialog;
    dialog.retain(page_.lease());

    AlertContent shown = content_;
    for (AlertAction& action : shown.actions) {
        // Wraps only the copy: `content_` keeps the page's own handlers, which `cancel` passes to
        // `endWith` itself.
        action.handler = [this, handler = action.handler] { endWith(handler); };
    }

    // On iOS, leaving is choosing the cancelling action, and only a sheet is left by a tap outside.
    const bool leavesByKey = page_.isIOS() ? cancelAction() != nullptr : isCancelableOnAndroid_;
    const bool leavesByTap = leavesByKey && (!page_.isIOS() || content_.style == AlertStyle::Sheet);
    View dimming = View().fillParent().background(BLACK.withAlpha(0.5));
    if (leavesByTap) dimming.onTap([this] { cancel(); });

    PageWindow& window = dialog.window();
    window.add(dimming);
    window.add(alertView(shown, dialog.device()));
    window.setBackKeyEnabled(leavesByKey);
    window.onDestroy([this, &dialog] {
        if (dialog_ == &dialog) cancel();
    });
}

void AlertDialog::endWith(const std::function<void()>& handler) {
    if (!dialog_) return;
    // Cleared before closing, so that the window's destruction does not find this dialog still set
    // and cancel on top of the choice.
    std::exchange(dialog_, nullptr)->navigator().close();
    page_.run(handler);
}

const AlertAction* AlertDialog::cancelAction() const {
    const auto found = std::ranges::find(content_.actions, ActionStyle::Cancel, &AlertAction::style);
    return found == content_.actions.end() ? nullptr : &*found;
}

void AlertDialog::cancel() {
    const AlertAction* action = page_.isIOS() ? cancelAction() : nullptr;
    endWith(action ? action->handler : nullptr);
}

}  // namespace kovira
