#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kovira::nuv {

/// The name that every constructor has on the stack.
inline constexpr std::string_view CONSTRUCTOR_NAME = "__init_0";

/// A function without its namespaces, template arguments and parameters.
struct FunctionName {
    /// Reads a demangled signature. The call operator of a lambda is named after the function that holds the lambda.
    static FunctionName of(std::string_view signature);
    /// The function that holds the first lambda to appear anywhere in the signature, template arguments included.
    static std::optional<FunctionName> aroundLambdaIn(std::string_view signature);

    /// Empty for a free function.
    std::string className;
    std::string name;
};

}  // namespace kovira::nuv
