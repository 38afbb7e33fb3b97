#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/shell/bundle.h"
#include "host/shell/route.h"

namespace kovira {

/// All that it takes to open a window.
struct Destination {
    std::string name;
    std::function<void(Context&)> main;
    Presentation presentation;
    PageInput input;
    /// 0 for a page of the native app.
    int bundleId = 0;
};

/// The compiled-in bundles, and the names, routes and URLs that lead to their entries.
class Catalogue {
public:
    explicit Catalogue(std::vector<Bundle> bundles);

    const std::vector<Bundle>& bundles() const { return bundles_; }

    /// The entry "<bundle folder>/<entry module>", or that of a named route, with no input.
    std::optional<Destination> find(std::string_view target) const;
    /// Nothing for a route that no bundle serves.
    std::optional<Destination> resolve(const Route& route) const;

private:
    enum class Reach { Any, ByUrl };

    std::optional<Destination> findEntry(std::string_view folder, std::string_view module, Reach reach) const;
    std::optional<Destination> resolveName(const Route& route) const;
    std::optional<Destination> resolveUrl(const Map& param) const;

    std::vector<Bundle> bundles_;
};

}  // namespace kovira
