/*
 * Reads a route from its JSON text and writes it back, sorting the top-level keys into name,
 * parameters and the rest.
 */
#include "host/shell/route.h"

#include "host/value/json.h"

namespace kovira {
namespace {

constexpr const char* PAGE_NAME = "pageName";
constexpr const char* PARAM = "param";

/// The parameters of a description: a map, or the JSON text of one.
Map parametersIn(const Value& param) {
    if (const auto map = param.asMap()) return *map;
    if (const auto text = param.asText()) return parseMap(*text).value_or(Map());
    return {};
}

}  // namespace

Route Route::parse(std::string_view text) {
    const Map description = parseMap(text).value_or(Map());
    Route route{description.text(PAGE_NAME), parametersIn(description.get(PARAM))};
    for (const auto& [key, value] : description) {
        if (key != PAGE_NAME && key != PARAM) route.rest.put(key, value);
    }
    return route;
}

std::string Route::toText() const {
    // Parameters that came as JSON text go out as a map, so the result may differ from the text
    // that was parsed.
    return toJson(Map{{PAGE_NAME, pageName}, {PARAM, param}}.putAll(rest));
}

}  // namespace kovira
