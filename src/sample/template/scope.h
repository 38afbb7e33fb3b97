#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/value/value.h"

namespace kovira::sample {

class DataSet;

/// What the names in a template mean: the variables, then whatever its file can call.
struct Scope {
    Scope with(std::string_view name, const Value& value) const {
        // Each value is boxed, because a variable may be absent and a map cannot hold that.
        return {data, file, Map().putAll(variables).put(name, Array().add(value))};
    }
    bool has(std::string_view name) const { return variables.has(name); }
    Value get(std::string_view name) const { return variables.array(name).get(1); }

    DataSet* data;
    std::string file;
    Map variables;
};

/// A compiled template or expression.
using Formula = std::function<Value(const Scope&)>;

/// A fault in an expression. The template that holds the expression adds the place.
class ExpressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kovira::sample
