#pragma once

#include "pages/common/kit.h"

namespace kovira::shouts::speak {

/// This bundle's API client. It shows a failure's message even when that is empty, and a call that brings no answer
/// reaches no callback: only what its caller releases however the call ends is released.
inline BaseHttpHelper apiClient(Context& context) {
    return BaseHttpHelper(context, BaseHttpHelper::ToastRule::Always, BaseHttpHelper::NoAnswer::Silent);
}

}  // namespace kovira::shouts::speak
