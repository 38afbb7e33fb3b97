#pragma once

#include <string>
#include <variant>

namespace kovira {

/// A title line above its explanation.
struct StepData {
    static constexpr const char* TYPE = "type_cell_step";

    std::string title;
    std::string explain;
};

/// A step with an arrow. A tap opens its route.
struct StepDataArrow {
    static constexpr const char* TYPE = "TYPE_CELL_STEP_ARROW";

    std::string title;
    std::string explain;
    /// A route description, as JSON text.
    std::string gotoStr;
};

/// A tip in small type.
struct ExplainData {
    static constexpr const char* TYPE = "type_cell_explain";

    std::string explain;
};

/// Any row of a help sheet.
using BaseData = std::variant<StepData, StepDataArrow, ExplainData>;

}  // namespace kovira
