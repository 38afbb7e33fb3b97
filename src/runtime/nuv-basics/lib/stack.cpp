#include "runtime/nuv-basics/lib/stack.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

#include <backtrace.h>
#include <cxxabi.h>

#include "runtime/nuv-basics/lib/function_name.h"

namespace kovira::nuv {

namespace {

constexpr std::string_view PROTECTED_CALL = "kovira::PageRuntime::run(";
/// Tests play the part of pages, though the registry does not know them.
constexpr std::string_view SCRIPT_FOLDERS[] = {"src/pages/", "src/runtime/", "tests/"};

/// A call as the compiler recorded it. Any of its parts may be missing.
struct Call {
    std::string signature;
    std::string file;
    int line = 0;
};

/// Missing debug information makes a trace poorer; it must not make it fail.
void ignoreError(void*, const char*, int) {}

backtrace_state* debugInformation() {
    static backtrace_state* const state = backtrace_create_state(nullptr, /*threaded=*/1, ignoreError, nullptr);
    return state;
}

std::string demangle(const char* symbol) {
    if (!symbol) return {};
    if (!std::string_view(symbol).starts_with("_Z")) return symbol;
    const std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                      std::free);
    return text ? text.get() : symbol;
}

/// Appends the calls under way at an address: the inlined ones, then the function into which they were inlined.
void appendCalls(std::uintptr_t address, std::vector<Call>& calls) {
    std::vector<Call> found;
    const auto onCall = [](void* data, std::uintptr_t, const char* file, int line, const char* function) {
        static_cast<std::vector<Call>*>(data)->push_back({demangle(function), file ? file : "", line});
        return 0;
    };
    backtrace_pcinfo(debugInformation(), address, onCall, ignoreError, &found);
    if (found.empty()) found.emplace_back();

    // Line tables give only the bare name of a function that is local to its file; the symbol table has it in full.
    const auto onSymbol = [](void* data, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
        if (symbol) static_cast<Call*>(data)->signature = demangle(symbol);
    };
    backtrace_syminfo(debugInformation(), address, onSymbol, ignoreError, &found.back());
    calls.insert(calls.end(), found.begin(), found.end());
}

/// The calls from the given depth outward, where depth 1 is the caller.
[[gnu::noinline]] std::vector<Call> liveCalls(int level) {
    std::vector<Call> calls;
    const auto onAddress = [](void* data, std::uintptr_t address) {
        // The unwinder ends on the address before 0.
        if (address != UINTPTR_MAX) appendCalls(address, *static_cast<std::vector<Call>*>(data));
        return 0;
    };
    backtrace_simple(debugInformation(), /*skip=*/1, onAddress, ignoreError, &calls);
    calls.erase(calls.begin(), calls.begin() + std::clamp<std::ptrdiff_t>(level - 1, 0, std::ssize(calls)));
    return calls;
}

/// The path from `src` or `tests` on. What stands before that says nothing: a cached object file may have been compiled
/// in another checkout.
std::string_view projectPath(std::string_view file) {
    std::size_t start = 0;
    for (const std::string_view root : {"/src/", "/tests/"}) {
        if (const std::size_t found = file.rfind(root); found != file.npos) start = std::max(start, found + 1);
    }
    return file.substr(start);
}

Frame::Kind kindOf(const Call& call) {
    const auto holdsCall = [path = projectPath(call.file)](std::string_view folder) {
        return path.starts_with(folder);
    };
    if (std::ranges::any_of(SCRIPT_FOLDERS, holdsCall)) return Frame::Kind::Script;
    const bool isProtected =
        call.signature.starts_with(PROTECTED_CALL) && !FunctionName::aroundLambdaIn(call.signature);
    return isProtected ? Frame::Kind::ProtectedCall : Frame::Kind::Native;
}

/// An inlined lambda is recorded as a bare call operator. Its callers tell where it was written: either a template that
/// was instantiated for it, or the function itself.
FunctionName nameOf(const Call& call, std::span<const Call> callers) {
    if (!call.signature.starts_with("operator()")) return FunctionName::of(call.signature);
    for (const Call& caller : callers) {
        if (const auto holder = FunctionName::aroundLambdaIn(caller.signature)) return *holder;
        if (caller.file == call.file && !caller.signature.starts_with("operator()")) {
            return FunctionName::of(caller.signature);
        }
    }
    return {};
}

Frame scriptFrame(const Call& call, std::span<const Call> callers) {
    const FunctionName function = nameOf(call, callers);
    return {.name = function.name.empty() ? std::nullopt : std::optional(function.name),
            .chunk = std::string(projectPath(call.file)),
            .shortSource = call.file.substr(call.file.rfind('/') + 1),
            .currentLine = call.line,
            .className = function.className};
}

}  // namespace

std::vector<Frame> captureStack(int level) {
    const std::vector<Call> calls = liveCalls(level + 1);
    std::vector<Frame> frames;
    for (auto call = calls.begin(); call != calls.end(); ++call) {
        const Frame::Kind kind = kindOf(*call);
        if (kind == Frame::Kind::Script) {
            frames.push_back(scriptFrame(*call, {call + 1, calls.end()}));
        } else if (!frames.empty() && frames.back().kind == Frame::Kind::Native) {
            // Native calls belong to the native call that made them, as a std::function's do to the protected call.
            frames.back().kind = kind;
        } else {
            frames.push_back({kind});
        }
    }
    return frames;
}

std::string rawTrace(int level) {
    std::string text = "Native stack:";
    for (const Call& call : liveCalls(level)) {
        text += "\n\t" + (call.signature.empty() ? "?" : call.signature);
        if (!call.file.empty()) text.append(" at ").append(projectPath(call.file)) += ':' + std::to_string(call.line);
    }
    return text;
}

}  // namespace kovira::nuv
