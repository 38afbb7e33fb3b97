#pragma once

#include <string_view>

#include "sample/template/scope.h"

namespace kovira::sample {

/// Compiles the expression that `text` begins with, and drops it and its closing brace from `text`. A fault, now or
/// when the formula runs, raises an `ExpressionError`.
Formula takeExpression(std::string_view& text);

}  // namespace kovira::sample
