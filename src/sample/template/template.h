#pragma once

#include <functional>

#include "sample/template/scope.h"
#include "sample/template/source.h"

namespace kovira::sample {

/// Compiles a template: JSON with `${expressions}` in its texts and `$directives` among its keys. A fault, now or when
/// the formula runs, raises a `DataError`.
Formula compile(const Source& source);

/// Gives a scope more variables.
using Variables = std::function<Scope(Scope)>;

/// Compiles an object of variables, each of which sees those before it.
Variables compileVariables(const Source& source);

}  // namespace kovira::sample
