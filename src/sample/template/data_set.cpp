/*
 * Turns a set of embedded files into sections, templates and state that formulas can reach by
 * name. The constructor just registers the files; `find`, `keys`, `stateOf` and `callTemplate` go
 * through `read`, which parses a file and compiles its templates on first use. A formula runs in a
 * scope that holds this data set and a file name, so running one can lead back into `call` and
 * `stateOf`. Even lookups change the documents and nothing here locks, so threads must take turns.
 */
#include "sample/template/data_set.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>

namespace kovira::sample {
namespace {

const std::string COMMON = "common";
constexpr std::string_view TEMPLATES = "templates";
constexpr std::string_view STATE = "state";

/// The name and then the parameters in "name(first, second)".
std::vector<std::string> wordsOf(std::string signature) {
    // "card(id, title)" becomes "card id  title ", and the stream then skips the runs of spaces. A
    // blank signature gives no words.
    std::ranges::replace_if(
        signature, [](char c) { return c == '(' || c == ',' || c == ')'; }, ' ');
    std::istringstream words(signature);
    return {std::istream_iterator<std::string>(words), {}};
}

}  // namespace

DataSet::DataSet(const std::vector<File>& files, std::vector<std::string_view> sections, const Map& constants)
    : sections_(std::move(sections)), constants_(constants) {
    sections_.insert(sections_.end(), {"note", TEMPLATES, STATE});
    for (const File& file : files) {
        // "feed.json" is registered as "feed". Of two files that differ in their ending alone, the
        // first is kept.
        documents_.emplace(file.name.substr(0, file.name.rfind('.')), Document{file});
    }
}

std::vector<DataSet::Entry> DataSet::find(std::string_view section, std::string_view key) {
    const std::string quoted = '"' + std::string(key) + '"';
    std::vector<Entry> entries;
    for (const auto& [name, document] : documents_) {
        // Searching the text spares reading the many files that have nothing to say.
        if (document.file.content.find(quoted) == std::string_view::npos) continue;
        // The quoted key may also stand in another section or as a value, so the member itself
        // decides.
        const Source source = read(name).root->member(section).member(key);
        if (!source.value.isAbsent()) entries.push_back({source, {this, name}});
    }
    return entries;
}

std::vector<std::string> DataSet::keys(std::string_view section) {
    std::set<std::string> all;
    for (const auto& [name, document] : documents_) {
        std::ranges::copy(read(name).root->member(section).keys(), std::inserter(all, all.end()));
    }
    return {all.begin(), all.end()};
}

Value DataSet::call(const std::string& file, const std::string& name, const Array& arguments) {
    if (const auto result = callTemplate(file, name, arguments)) return *result;
    if (const auto result = callFunction(name, arguments)) return *result;
    if (constants_.has(name)) return constants_.get(name);
    // Without this check, a set that has no common file would report an unknown file instead of
    // the unknown name.
    if (documents_.contains(COMMON)) {
        if (const auto result = callTemplate(COMMON, name, arguments)) return *result;
    }
    throw ExpressionError("unknown name \"" + name + '"');
}

Map DataSet::stateOf(const std::string& file) {
    Document& document = read(file);
    if (!document.state) {
        // It exists before it is filled, so that a member can build on those before it.
        document.state.emplace();
        const Source source = document.root->member(STATE);
        for (const std::string& key : source.keys()) {
            document.state->put(key, compile(source.member(key))({this, file}));
        }
    }
    return *document.state;
}

DataSet::Document& DataSet::read(const std::string& file) {
    const auto found = documents_.find(file);
    if (found == documents_.end()) throw ExpressionError("unknown file \"" + file + '"');
    Document& document = found->second;
    if (document.root) return document;

    const Source root = Source::parse(document.file);
    root.allowOnly(sections_);
    const Source templates = root.member(TEMPLATES);
    for (const std::string& signature : templates.keys()) {
        const std::vector<std::string> words = wordsOf(signature);
        if (words.empty()) templates.fail("a template needs a name");
        // Two signatures with the same name but other parameters share one entry, and the later
        // one replaces the earlier.
        document.templates[words.front()] = {{words.begin() + 1, words.end()}, compile(templates.member(signature))};
    }
    // The root also marks the file as read, so it is set last: after a fault above, the next call
    // starts over.
    document.root = root;
    return document;
}

std::optional<Value> DataSet::callTemplate(const std::string& file, const std::string& name, const Array& arguments) {
    const auto& templates = read(file).templates;
    const auto found = templates.find(name);
    if (found == templates.end()) return std::nullopt;
    const auto& [parameters, formula] = found->second;

    // The scope starts afresh, so a template sees its parameters but not the variables of its
    // caller.
    Scope scope{this, file};
    for (int position = 1; const std::string& parameter : parameters) {
        scope = scope.with(parameter, arguments.get(position++));
    }
    return formula(scope);
}

}  // namespace kovira::sample
