/*
 * Answers requests from the data files. For a path, each candidate reply is compiled together with
 * its scope, those with a condition are tried first, and the first that applies is evaluated and
 * wrapped in an envelope. The public methods lock one mutex before they touch the shared data set,
 * since a reply's effects may change it. Maps are cloned on their way in and out, which keeps
 * callers apart from the stored state.
 */
#include "sample/api.h"

#include <algorithm>
#include <functional>
#include <mutex>

#include "sample/template/data_set.h"

namespace kovira::sample {
namespace {

constexpr std::string_view REPLIES = "replies";
constexpr std::string_view INPUTS = "inputs";
constexpr int NOT_FOUND = 404;

// Code and message each appear under two names. Absent data becomes an empty map, so the "data"
// key is there in refusals too.
Map envelope(std::int64_t code, const std::string& message, const Value& data) {
    return {{"ec", code},
            {"errcode", code},
            {"em", message},
            {"errmsg", message},
            {"data", data.isAbsent() ? Map() : data.clone()}};
}

/// One way of answering a path.
class Reply {
public:
    Reply(const Source& source, Scope scope)
        : scope_(std::move(scope)),
          isConditional_(!source.member("when").value.isAbsent()),
          when_(compile(source.member("when"))),
          let_(compileVariables(source.member("let"))),
          effects_(compile(source.member("do"))),
          code_(compile(source.member("code"))),
          message_(compile(source.member("message"))),
          data_(compile(source.member("data"))) {
        source.allowOnly({"note", "when", "let", "do", "code", "message", "data"});
    }

    bool isConditional() const { return isConditional_; }
    // A reply without a condition applies at once, and its `when` is not evaluated.
    bool applies() const { return !isConditional_ || isTrue(when_(scope_)); }

    Map give() const {
        // The variables come first because the effects and the reply's parts may use them. The
        // effects are a statement of their own, so code, message and data see their result. C++
        // leaves the order of those three arguments open, so none may rely on another.
        const Scope scope = let_(scope_);
        effects_(scope);
        return envelope(toInteger(code_(scope)), message_(scope).toText(), data_(scope));
    }

private:
    Scope scope_;
    bool isConditional_;
    Formula when_;
    Variables let_;
    Formula effects_;
    Formula code_;
    Formula message_;
    Formula data_;
};

}  // namespace

struct Api::Shared {
    Shared(const std::vector<File>& files, std::string imageHost)
        : data(files, {REPLIES, INPUTS}, {{"host", std::move(imageHost)}}) {}

    // This mutex is not recursive: a public method that holds it must not call another one.
    std::mutex mutex;
    DataSet data;
};

Api::Api(std::string imageHost, const std::vector<File>& files)
    : shared_(std::make_unique<Shared>(files, std::move(imageHost))) {}

// Defined here because the unique_ptr needs the complete Shared to destroy it.
Api::~Api() = default;

Map Api::answer(std::string_view path, const Map& params) {
    const std::scoped_lock lock(shared_->mutex);
    std::vector<Reply> replies;
    for (const auto& [source, scope] : shared_->data.find(REPLIES, path)) {
        for (const Source& reply : source.oneOrMany()) {
            // Each candidate gets its own clone of the parameters.
            replies.push_back({reply, scope.with("params", params.clone())});
        }
    }
    // Conditions go first, so that one file can answer a special case of another's path.
    std::stable_partition(replies.begin(), replies.end(), std::mem_fn(&Reply::isConditional));
    // If A, B and C were found and only A has no condition, the order is now B, C, A. Conditions
    // after the first match are not evaluated.
    const auto reply = std::ranges::find_if(replies, &Reply::applies);
    return reply != replies.end() ? reply->give() : envelope(NOT_FOUND, "接口不存在", {});
}

bool Api::knows(std::string_view path) {
    const std::scoped_lock lock(shared_->mutex);
    // A known path can still be answered with 404, when all its replies have conditions and none
    // applies.
    return !shared_->data.find(REPLIES, path).empty();
}

Map Api::inputOf(std::string_view entry) {
    const std::scoped_lock lock(shared_->mutex);
    const auto inputs = shared_->data.find(INPUTS, entry);
    if (inputs.empty()) return {};
    const auto& [source, scope] = inputs.front();
    // Only the first input found counts, and a result that is no map becomes an empty one.
    return compile(source)(scope).asMap().value_or(Map()).clone();
}

Map Api::signedInProfile() {
    const std::scoped_lock lock(shared_->mutex);
    return shared_->data.call("common", "signedInProfile", {}).asMap().value_or(Map()).clone();
}

std::vector<std::string> Api::paths() {
    const std::scoped_lock lock(shared_->mutex);
    return shared_->data.keys(REPLIES);
}

std::vector<std::string> Api::entries() {
    const std::scoped_lock lock(shared_->mutex);
    return shared_->data.keys(INPUTS);
}

}  // namespace kovira::sample
