#pragma once

#include <string_view>

#include "host/shell/http_client.h"

namespace kovira {

/// Tells the server that its pop-up or guide is on the screen. `further` holds what else the page sends, such as
/// `extra`. A failure shows nothing.
inline void reportPopShow(Context& context, std::string_view scene, const Map& further = {},
                          const HttpClient::Completion& completion = {}) {
    HttpClient(context).post("/ext/kovira/home/popShow", Map{{"scene", scene}}.putAll(further), completion);
}

}  // namespace kovira
