/*
 * Both getters go through native(), a class the header only declares.
 */
#include "host/shell/context.h"

#include "host/native/native.h"

namespace kovira {

KVToast& Context::toast() {
    return native().toast();
}

KVBaseUtility& Context::utility() {
    return native().utility();
}

}  // namespace kovira
