#include "host/native/kv_alert.h"

#include "host/native/alert_dialog.h"
#include "host/shell/context.h"

namespace kovira {

KVAlert::KVAlert(Context& context) : dialog_(&context.make<AlertDialog>("KVAlert")) {}

KVAlert& KVAlert::setAlert(std::string_view title, std::string_view message, AlertStyle style) {
    AlertContent& content = dialog_->content();
    content.title = title;
    content.message = message;
    content.style = style;
    return *this;
}

KVAlert& KVAlert::addAction(std::string_view title, ActionStyle style, std::function<void()> handler) {
    dialog_->content().actions.push_back({std::string(title), style, std::move(handler)});
    return *this;
}

KVAlert& KVAlert::setCancelableAndroid(bool cancelable) {
    dialog_->setCancelableAndroid(cancelable);
    return *this;
}

void KVAlert::show() const {
    dialog_->show();
}

void KVAlert::dismiss() const {
    dialog_->dismiss();
}

}  // namespace kovira
