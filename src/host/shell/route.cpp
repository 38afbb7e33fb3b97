#include "host/shell/route.h"

#include "host/value/json.h"

namespace kovira {

Route Route::parse(std::string_view text) {
    const Map description = parseMap(text).value_or(Map());
    return {description.text("pageName"), description.map("param")};
}

std::string Route::toText() const {
    return toJson(Map{{"pageName", pageName}, {"param", param}});
}

}  // namespace kovira
