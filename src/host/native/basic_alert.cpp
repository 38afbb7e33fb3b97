/*
 * Fills a dialog made by the context with copies of its own texts and callbacks, so a temporary
 * alert may be gone once `show` returns.
 */
#include "host/native/basic_alert.h"

#include "host/native/alert_dialog.h"
#include "host/shell/context.h"

namespace kovira {

void BasicAlert::show(Context& context) const {
    AlertDialog& dialog = context.make<AlertDialog>("Alert");
    dialog.content() = {
        .title = title,
        .message = message,
        .actions = {{cancel, ActionStyle::Cancel, onCancel}, {confirm, ActionStyle::Default, onConfirm}}};
    dialog.setCancelableAndroid(true);
    dialog.show();
}

}  // namespace kovira
