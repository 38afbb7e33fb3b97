/*
 * Sends a tap on an upgrade button down the platform's own path: iOS picks by what the host
 * supports, and Android opens a page through the navigator.
 */
#include "pages/common/store_update.h"

#include "host/native/kv_base_utility.h"
#include "host/native/kv_toast.h"
#include "host/native/native.h"
#include "host/native/timed_toast.h"
#include "host/shell/context.h"

namespace kovira {
namespace {

constexpr const char* GO_TO_STORE = "请到AppStore进行更新";
constexpr double TOAST_SECONDS = 1.5;

}  // namespace

void StoreUpdate::clickBottomBtn() const {
    if (context_.isIOS()) {
        iOSClick();
    } else {
        androidClick();
    }
}

void StoreUpdate::iOSClick() const {
    Native& native = context_.native();
    // The order matters: opening the store comes first, and the toasts only give advice. The timed
    // toast is the last resort and is called without a feature check.
    if (native.has(NativeFeature::SharedAppOpenUrl)) {
        native.utility().sharedAppOpenUrl(context_.addresses().appStore);
    } else if (native.has(NativeFeature::Toast)) {
        native.toast().show(GO_TO_STORE);
    } else {
        native.timedToast().show(GO_TO_STORE, TOAST_SECONDS);
    }
}

void StoreUpdate::androidClick() const {
    context_.navigator().open({"SysFavorableComment", Map()});
}

}  // namespace kovira
