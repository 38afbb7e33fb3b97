#pragma once

#include "pages/common/kit.h"

namespace kovira::notifications {

/// The API client of both notification bundles, one for the page and all its rows, through `Context::instance`.
///
/// A call without an answer reaches its callback as a reply without fields (code 404, "网络异常", an empty payload):
/// the page leaves its request only there, and the thanks row tells the user of it.
class HttpHelper : public BaseHttpHelper {
public:
    explicit HttpHelper(Context& context) : BaseHttpHelper(context, NoAnswer::CallsBack) {}
};

}  // namespace kovira::notifications
