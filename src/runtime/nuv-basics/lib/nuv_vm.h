#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/nuv-basics/lib/module.h"
#include "runtime/nuv-basics/lib/stack.h"

namespace kovira::nuv {

/// The module registry: it knows where each module came from, and so can tell a stack in source terms.
class NuvVM {
public:
    explicit NuvVM(std::span<const Module> modules = {});
    virtual ~NuvVM() = default;

    /// The registry of the built modules. It never changes, so all page runtimes share it.
    static const NuvVM& instance();

    /// A second record for a chunk replaces the first.
    void define(std::string_view chunk, const FileInfo& info);

    /// The source line of the last pair at or before the compiled line.
    static std::optional<int> locateLineNumber(int line, std::span<const int> lineNumberTable);
    /// The name without its overload suffix.
    static std::string_view trimName(std::string_view name);

    /// The trace of the live stack from the given depth outward, where depth 1 is this function.
    std::string traceback(std::string_view message, int level) const;
    /// The trace of the given frames, innermost first.
    std::string traceback(std::string_view message, std::span<const Frame> frames) const;

private:
    virtual std::string qualify(std::string package, std::string_view className, std::string_view name) const;
    std::string scriptLine(const Frame& frame) const;

    std::map<std::string, FileInfo, std::less<>> fileInfos_;
};

}  // namespace kovira::nuv
