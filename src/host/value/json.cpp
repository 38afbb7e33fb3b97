#include "host/value/json.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace kovira {
namespace {

using Json = nlohmann::ordered_json;

/// The most maps and arrays that may hold a value.
constexpr std::size_t MAX_DEPTH = 100;

Json encode(const Value& value) {
    if (const auto boolean = value.asBoolean()) return *boolean;
    if (const auto integer = value.asInteger()) return *integer;
    if (const auto number = value.asNumber()) return *number;
    if (const auto text = value.asText()) return *text;
    if (const auto map = value.asMap()) {
        Json object = Json::object();
        // The keys of a map differ, so each is appended without the search that indexing would make.
        auto& entries = object.get_ref<Json::object_t&>();
        entries.reserve(static_cast<std::size_t>(map->size()));
        for (const auto& [key, element] : *map) {
            entries.emplace_back(key, encode(element));
        }
        return object;
    }
    if (const auto array = value.asArray()) {
        Json elements = Json::array();
        for (const Value& element : *array) {
            elements.push_back(encode(element));
        }
        return elements;
    }
    return nullptr;
}

/// Counts the values as the reader meets them, and stops at the first that it would refuse.
bool isWithinBounds(const Value& value, std::size_t depth, std::size_t& count) {
    if (depth > MAX_DEPTH || ++count > MAX_JSON_VALUES) return false;
    if (const auto map = value.asMap()) {
        return std::ranges::all_of(*map,
                                   [&](const auto& entry) { return isWithinBounds(entry.value, depth + 1, count); });
    }
    if (const auto array = value.asArray()) {
        return std::ranges::all_of(*array,
                                   [&](const Value& element) { return isWithinBounds(element, depth + 1, count); });
    }
    return true;
}

}  // namespace

std::string toJson(const Value& value) {
    return encode(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Builds values in one pass, as the parser meets them. A value inside more than MAX_DEPTH maps and arrays is refused,
/// and so is a text of more than MAX_JSON_VALUES values.
///
/// Within a map a key that comes again keeps its first place and takes its last value, and a key whose value ends up
/// null is left out.
class JsonReader {
public:
    Value take() { return std::move(result_); }

    bool null() { return add(Value()); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(Json::number_integer_t value) { return add(value); }
    bool number_unsigned(Json::number_unsigned_t value) {
        constexpr std::uint64_t largest = std::numeric_limits<std::int64_t>::max();
        return value > largest ? add(static_cast<double>(value)) : add(static_cast<std::int64_t>(value));
    }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return add(value); }
    bool string(Json::string_t& value) { return add(std::move(value)); }
    bool binary(Json::binary_t&) { return false; }

    bool start_object(std::size_t) { return open(Map()); }
    bool key(Json::string_t& key) {
        key_ = std::move(key);
        return true;
    }
    bool end_object() {
        std::get<Map>(open_.back()).dropAbsent();
        open_.pop_back();
        return true;
    }

    bool start_array(std::size_t) { return open(Array()); }
    bool end_array() {
        open_.pop_back();
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    bool add(Value value) {
        if (open_.size() > MAX_DEPTH || ++count_ > MAX_JSON_VALUES) return false;
        if (open_.empty()) {
            result_ = std::move(value);
        } else if (auto* map = std::get_if<Map>(&open_.back())) {
            map->set(std::move(key_), std::move(value));
        } else {
            std::get<Array>(open_.back()).add(std::move(value));
        }
        return true;
    }

    /// A map or an array takes its place as it opens: it is shared, so what it is given later shows there too.
    bool open(std::variant<Map, Array> container) {
        if (!add(std::visit([](const auto& opened) { return Value(opened); }, container))) return false;
        open_.push_back(std::move(container));
        return true;
    }

    std::vector<std::variant<Map, Array>> open_;
    /// The last key read, for the value that follows it.
    std::string key_;
    Value result_;
    std::size_t count_ = 0;
};

Value parseJson(std::string_view text) {
    JsonReader reader;
    return Json::sax_parse(text.begin(), text.end(), &reader) ? reader.take() : Value();
}

bool readsBack(const Value& value) {
    std::size_t count = 0;
    return isWithinBounds(value, 0, count);
}

std::optional<Map> parseMap(std::string_view text) {
    return parseJson(text).asMap();
}

}  // namespace kovira
