#pragma once

#include <span>
#include <string_view>

namespace kovira::nuv {

/// Where a module came from. The record only refers to its texts and its table, which must outlive it.
struct FileInfo {
    std::string_view sourceFile;
    std::string_view sourcePackage;
    /// Pairs of compiled line and source line, by ascending compiled line. Empty where the two are the same.
    std::span<const int> lineNumberTable;
};

struct Module {
    /// The name by which stack frames know the module: its path in the project.
    std::string_view chunk;
    FileInfo info;
};

/// Every source file of the pages and the runtime. The build writes this table.
std::span<const Module> builtModules();

}  // namespace kovira::nuv
