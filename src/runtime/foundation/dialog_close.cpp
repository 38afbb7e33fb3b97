/*
 * On iOS the rule is never consulted; elsewhere `AskHost` posts an event with an empty map and
 * leaves the navigator alone.
 */
#include "runtime/foundation/dialog_close.h"

#include "host/shell/context.h"

namespace kovira {

void DialogClose::closeSelf() const {
    if (context_.isIOS() || rule_ == OnAndroid::Navigator) {
        context_.navigator().close();
    } else {
        context_.events().post(CLOSE_DIALOG_FRAGMENT, Map());
    }
}

}  // namespace kovira
