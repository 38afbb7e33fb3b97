#pragma once

#include <string>
#include <string_view>

#include "host/value/value.h"

namespace kovira {

class Context;

/// Chooses between the production and the test page host. Used through `Context::instance`.
class AppConfigUtil {
public:
    explicit AppConfigUtil(Context& context) : context_(context) {}

    /// Whether the app's configuration selects the test page host.
    bool isInner() const;
    /// What the bundle URLs of the selected page host begin with.
    std::string getDomain() const;
    std::string productionDomain() const;
    /// A route's `pHeight`, for a sheet whose content is so high.
    std::string pHeightStrIOSAndroid(double originHeight) const;

private:
    Context& context_;
};

/// Where a bundle's entry lies on a page host.
struct EntryAddress {
    /// The entry's URL below a domain of `AppConfigUtil`. The query's values follow the bundle id, percent-encoded.
    std::string url(std::string_view domain, const Map& query = {}) const;

    std::string_view folder;
    int majorVersion = 1;
    std::string_view module;
    int bundleId = 0;
    /// What follows the module's name. The host finds the entry without it too.
    std::string_view ending = ".zyl";
};

}  // namespace kovira
