#pragma once

#include <string_view>

#include "host/native/kv_toast.h"
#include "host/shell/context.h"

namespace kovira {

/// For a message of the server's, which may be empty.
inline void toastUnlessEmpty(Context& context, std::string_view message) {
    if (!message.empty()) context.toast().show(message);
}

}  // namespace kovira
