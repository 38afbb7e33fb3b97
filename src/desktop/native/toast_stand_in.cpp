/*
 * Puts toasts and the loading indicator on the HUD, and enters each toast in the shell's journal
 * too.
 */
#include "desktop/native/toast_stand_in.h"

#include "desktop/native/hud.h"
#include "host/shell/journal.h"
#include "host/shell/shell.h"

namespace kovira::desktop {

void ToastStandIn::show(std::string_view text) {
    if (isOffered()) show(text, Hud::TOAST_SECONDS);
}

void ToastStandIn::showLoading() {
    if (isOffered()) app().hud().setLoading(true);
}

// Recorded even when toasts are not offered and nothing shows.
void ToastStandIn::forceShowLoading() {
    record("KVToast.forceShowLoading");
    showLoading();
}

// Asks nothing, so an indicator that is already up can be taken down after the feature has gone.
void ToastStandIn::endLoading() {
    app().hud().setLoading(false);
}

void ToastStandIn::show(std::string_view text, double seconds) {
    app().shell().journal().toastShown(std::string(text));
    app().hud().showMessage(text, seconds);
}

bool ToastStandIn::isOffered() const {
    return app().has(NativeFeature::Toast);
}

}  // namespace kovira::desktop
