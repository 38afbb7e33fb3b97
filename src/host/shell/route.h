#pragma once

#include <string>
#include <string_view>

#include "host/value/value.h"

namespace kovira {

/// What the navigator opens: a page's name and its parameters. Without a name it opens nothing.
struct Route {
    /// The route that opens a bundle's entry, given as its parameter `url`.
    static constexpr const char* BUNDLE_PAGE = "goto_zyl_page";

    /// Reads a route description whole, as the server sent it. Its `param` may be a map, or the JSON text of one:
    /// either way those are the route's parameters. Every other key is kept in `rest`. A text that is not a JSON
    /// object gives the route that opens nothing.
    static Route parse(std::string_view text);
    std::string toText() const;
    bool empty() const { return pageName.empty(); }
    /// A route that shares no map with this one.
    Route clone() const { return {pageName, param.clone(), rest.clone()}; }

    std::string pageName;
    Map param;
    /// The description's keys besides `pageName` and `param`, as they came.
    Map rest = {};
};

}  // namespace kovira
