/*
 * Builds postAndRead() on post(): a body goes through parseMap(), and a missing one is passed on
 * as nothing.
 */
#include "host/shell/http_transport.h"

#include <utility>

#include "host/value/json.h"

namespace kovira {

void HttpTransport::postAndRead(const std::string& url, std::string body, ReadCompletion completion) {
    post(url, std::move(body), [completion = std::move(completion)](const std::optional<std::string>& reply) {
        completion(reply ? parseMap(*reply) : std::nullopt);
    });
}

}  // namespace kovira
