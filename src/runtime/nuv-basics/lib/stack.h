#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kovira::nuv {

/// One call on the stack.
struct Frame {
    enum class Kind {
        /// Code of a page or of the runtime.
        Script,
        /// The host, the standard library or the system.
        Native,
        /// The native call that runs a callback and catches what it throws.
        ProtectedCall,
    };

    Kind kind = Kind::Script;
    std::optional<std::string> name;
    std::string chunk;
    std::string shortSource;
    int currentLine = 0;
    /// The class of which the function is a member. Empty for a function of no class, and for one local to its file
    /// that the optimiser has inlined: the line tables give such a function only its bare name.
    std::string className;
};

/// The live stack from the given depth outward, where depth 1 is the caller. Inlined calls count as frames, and a
/// stretch of native calls as one.
std::vector<Frame> captureStack(int level);

/// The live stack in the compiler's terms, a line for each call. Depth 1 is this function.
std::string rawTrace(int level);

}  // namespace kovira::nuv
