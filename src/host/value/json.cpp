#include "host/value/json.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace kovira {
namespace {

using Json = nlohmann::ordered_json;

constexpr int MAX_DEPTH = 100;

struct TooDeep {};

Json encode(const Value& value) {
    if (const auto boolean = value.asBoolean()) return *boolean;
    if (const auto integer = value.asInteger()) return *integer;
    if (const auto number = value.asNumber()) return *number;
    if (const auto text = value.asText()) return *text;
    if (const auto map = value.asMap()) {
        Json object = Json::object();
        for (const auto& [key, element] : *map) {
            object[key] = encode(element);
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

Value decode(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number()) {
        constexpr std::uint64_t largest = std::numeric_limits<std::int64_t>::max();
        const bool isReal =
            json.is_number_float() || (json.is_number_unsigned() && json.get<std::uint64_t>() > largest);
        return isReal ? Value(json.get<double>()) : Value(json.get<std::int64_t>());
    }
    if (json.is_object()) {
        Map map;
        for (const auto& entry : json.items()) {
            map.put(entry.key(), decode(entry.value()));
        }
        return map;
    }
    if (json.is_array()) {
        Array array;
        for (const Json& element : json) {
            array.add(decode(element));
        }
        return array;
    }
    return {};
}

}  // namespace

std::string toJson(const Value& value) {
    return encode(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Value parseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        return depth > MAX_DEPTH ? throw TooDeep() : true;
    };
    try {
        return decode(Json::parse(text, limitDepth, /*allow_exceptions=*/false));
    } catch (const TooDeep&) {
        return {};
    }
}

std::optional<Map> parseMap(std::string_view text) {
    return parseJson(text).asMap();
}

}  // namespace kovira
