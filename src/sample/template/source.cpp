/*
 * Walks a parsed JSON file while each piece carries the path that led to it. Parsing makes the
 * root, whose place is the file's name, and each step into a member or a list element appends to
 * that place. `fail` throws a `DataError` with it, so code that holds a piece can report a fault
 * without tracking the path itself.
 */
#include "sample/template/source.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "host/value/json.h"
#include "sample/data_error.h"

namespace kovira::sample {
namespace {

/// Why a text is not a JSON object, with line and column, which the host's parser does not tell.
std::string syntaxFault(std::string_view text) {
    // A second parse, made once the first gave no object. A list ends in "expected an object, not
    // array", while broken syntax ends in the parser's own message.
    try {
        return std::string("expected an object, not ") + nlohmann::json::parse(text).type_name();
    } catch (const nlohmann::json::exception& error) {
        return error.what();
    }
}

}  // namespace

Source Source::parse(const File& file) {
    Source source{parseJson(file.content), std::string(file.name)};
    if (!source.value.asMap()) source.fail(syntaxFault(file.content));
    return source;
}

Source Source::member(std::string_view key) const {
    const auto map = value.asMap();
    return {map ? map->get(key) : Value(), place + " > " + std::string(key)};
}

std::vector<std::string> Source::keys() const {
    if (value.isAbsent()) return {};
    const auto map = value.asMap();
    if (!map) fail("expected an object");
    std::vector<std::string> keys;
    for (const auto& entry : *map) {
        keys.push_back(entry.key);
    }
    return keys;
}

std::vector<Source> Source::oneOrMany() const {
    const auto array = value.asArray();
    if (!array) return {*this};
    std::vector<Source> elements;
    for (const Value& element : *array) {
        // The size before the push, plus one, so places count from 1: the first element of "a.json
        // > rows" stands at "a.json > rows > 1".
        elements.push_back({element, place + " > " + std::to_string(elements.size() + 1)});
    }
    return elements;
}

void Source::allowOnly(const std::vector<std::string_view>& allowed) const {
    for (const std::string& key : keys()) {
        if (std::ranges::find(allowed, key) == allowed.end()) fail("unknown key \"" + key + '"');
    }
}

void Source::fail(const std::string& fault) const {
    throw DataError(place, fault);
}

}  // namespace kovira::sample
