#include "runtime/nuv-basics/lib/nuv_vm.h"

#include <utility>

namespace kovira::nuv {

namespace {

std::string frameLine(std::string_view function, std::string_view file, int line) {
    return std::string("\n\tat ").append(function).append("(").append(file).append(":") + std::to_string(line) + ")";
}

}  // namespace

NuvVM::NuvVM(std::span<const Module> modules) {
    for (const auto& [chunk, info] : modules) {
        define(chunk, info);
    }
}

const NuvVM& NuvVM::instance() {
    static const NuvVM registry(builtModules());
    return registry;
}

void NuvVM::define(std::string_view chunk, const FileInfo& info) {
    fileInfos_.insert_or_assign(std::string(chunk), info);
}

std::optional<int> NuvVM::locateLineNumber(int line, std::span<const int> lineNumberTable) {
    // Narrows down to the first pair that lies beyond the line.
    std::size_t low = 0;
    std::size_t high = lineNumberTable.size() / 2;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (line < lineNumberTable[2 * middle]) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    if (low == 0) return std::nullopt;
    return lineNumberTable[2 * low - 1];
}

std::string_view NuvVM::trimName(std::string_view name) {
    return name.substr(0, name.rfind('_'));
}

std::string NuvVM::traceback(std::string_view message, int level) const {
    return traceback(message, captureStack(level));
}

std::string NuvVM::traceback(std::string_view message, std::span<const Frame> frames) const {
    std::string text = std::string("Exception: ").append(message);
    // A nameless script frame shows only if the next frame is the protected call that ran it.
    const Frame* held = nullptr;
    for (const Frame& frame : frames) {
        const Frame* const previous = std::exchange(held, nullptr);
        if (frame.kind == Frame::Kind::Native) {
            text += "\n\tat C(:?)";
        } else if (frame.kind == Frame::Kind::ProtectedCall) {
            if (previous) text += scriptLine(*previous);
        } else if (frame.name) {
            text += scriptLine(frame);
        } else {
            held = &frame;
        }
    }
    return text;
}

std::string NuvVM::qualify(std::string package, std::string_view className, std::string_view name) const {
    return package.append(".").append(className).append(".").append(trimName(name));
}

std::string NuvVM::scriptLine(const Frame& frame) const {
    const auto found = fileInfos_.find(frame.chunk);
    if (found == fileInfos_.end()) {
        return frameLine(frame.name.value_or("main chunk"), frame.shortSource, frame.currentLine);
    }
    const FileInfo& info = found->second;
    // A file may hold more than the class after which it is named: helper classes, and functions of no class at all.
    // So a frame is told by the class that its function belongs to, not by the file's.
    const std::string function = qualify(std::string(info.sourcePackage), frame.className, frame.name.value_or("?"));
    return frameLine(function, info.sourceFile,
                     locateLineNumber(frame.currentLine, info.lineNumberTable).value_or(frame.currentLine));
}

}  // namespace kovira::nuv
