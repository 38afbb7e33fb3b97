#include "runtime/nuv-basics/lib/function_name.h"

#include <algorithm>
#include <cctype>

namespace kovira::nuv {

namespace {

constexpr std::string_view SCOPE = "::";
constexpr std::string_view ANONYMOUS_NAMESPACE = "(anonymous namespace)";
constexpr std::string_view LAMBDA_IN_SYMBOL = "::{lambda";
constexpr std::string_view LAMBDA_IN_DEBUG_INFORMATION = "::<lambda";

/// 1 for an opening bracket, -1 for a closing one.
int nesting(char c) {
    if (std::string_view("<([{").find(c) != std::string_view::npos) return 1;
    return std::string_view(">)]}").find(c) != std::string_view::npos ? -1 : 0;
}

bool isTypeName(std::string_view name) {
    return !name.empty() && std::isupper(static_cast<unsigned char>(name.front()));
}

/// The scopes and the name: what stands between the return type and the parameters, outside of any brackets.
std::string qualifiedName(std::string_view signature) {
    std::string name;
    int depth = 0;
    for (std::size_t i = 0; i < signature.size(); ++i) {
        const char c = signature[i];
        if (depth == 0) {
            if (c == '(' && !signature.substr(i).starts_with(ANONYMOUS_NAMESPACE)) break;
            // A lambda that initialises a member has no parameters before it to stop at.
            if (signature.substr(i).starts_with(LAMBDA_IN_SYMBOL)) break;
            // An operator's symbol would upset the count of brackets.
            if (name.ends_with("operator") && !std::isalnum(static_cast<unsigned char>(c))) break;
            if (nesting(c) == 0) name += c;
            if (c == ' ') name.clear();
        }
        depth += nesting(c);
    }
    return name;
}

/// Takes the last of the scoped names away.
std::string_view popName(std::string_view& scoped) {
    const std::size_t scope = scoped.rfind(SCOPE);
    const bool isLast = scope == std::string_view::npos;
    const std::string_view name = isLast ? scoped : scoped.substr(scope + SCOPE.size());
    scoped = scoped.substr(0, isLast ? 0 : scope);
    return name;
}

}  // namespace

FunctionName FunctionName::of(std::string_view signature) {
    const std::string qualified = qualifiedName(signature);
    std::string_view rest = qualified;
    const std::string_view name = popName(rest);
    const std::string_view scope = popName(rest);
    if (!isTypeName(scope)) return {"", std::string(name)};
    // Only a constructor is named like a type: like its own class or, when inherited, like the base.
    return {std::string(scope), std::string(isTypeName(name) ? CONSTRUCTOR_NAME : name)};
}

std::optional<FunctionName> FunctionName::aroundLambdaIn(std::string_view signature) {
    const std::size_t end = std::min(signature.find(LAMBDA_IN_SYMBOL), signature.find(LAMBDA_IN_DEBUG_INFORMATION));
    if (end == std::string_view::npos) return std::nullopt;

    std::size_t start = end;
    for (int depth = 0; start > 0; --start) {
        const char c = signature[start - 1];
        depth -= nesting(c);
        if (depth < 0 || (depth == 0 && c == ',')) break;
    }
    return of(signature.substr(start, end - start));
}

}  // namespace kovira::nuv
