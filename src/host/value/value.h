#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kovira {

class Array;
class JsonReader;
class Value;

/// Values by text key, in the order in which they were put.
///
/// A map is a shared reference: its copies are the same map, and a change shows in all of them. Reads are strict: a
/// value of another type than the one asked for counts as absent and gives the fallback.
class Map {
public:
    struct Entry;

    Map();
    Map(std::initializer_list<Entry> entries);
    // There are no move operations, so that no map is ever left without its entries.
    Map(const Map&) = default;
    Map& operator=(const Map&) = default;

    Value get(std::string_view key) const;
    std::string text(std::string_view key, std::string_view fallback = {}) const;
    std::int64_t integer(std::string_view key, std::int64_t fallback = 0) const;
    double number(std::string_view key, double fallback = 0) const;
    bool boolean(std::string_view key, bool fallback = false) const;
    /// The map under the key, or a new empty one.
    Map map(std::string_view key) const;
    /// The array under the key, or a new empty one.
    Array array(std::string_view key) const;
    bool has(std::string_view key) const;

    /// Putting an absent value removes the key.
    Map& put(std::string_view key, Value value);
    Map& putAll(const Map& other);
    Map& remove(std::string_view key);
    Map& removeAll();

    int size() const;
    bool empty() const { return size() == 0; }
    const Entry* begin() const;
    const Entry* end() const;

    /// A map that shares nothing with this one, at any depth.
    Map clone() const;
    bool isSame(const Map& other) const { return body_ == other.body_; }
    /// Equal entries, in any order.
    friend bool operator==(const Map& a, const Map& b);

private:
    struct Body;
    friend class JsonReader;
    friend class Value;
    /// The body of a map that is going, for a value that moves.
    class Taken {
        friend class Map;
        friend class Value;
        explicit Taken(std::shared_ptr<Body>&& body) : body(std::move(body)) {}
        std::shared_ptr<Body> body;
    };

public:
    /// For the variant inside a value: nothing else can make a `Taken`.
    explicit Map(Taken&& taken) : body_(std::move(taken.body)) {}

private:
    const Value& find(std::string_view key) const;
    /// Like `put`, but an absent value keeps its key for `dropAbsent`.
    void set(std::string&& key, Value&& value);
    void dropAbsent();

    std::shared_ptr<Body> body_;
};

/// Values in a row, counted from 1. Like a map it is a shared reference with strict reads; an index out of range reads
/// as absent and changes nothing.
class Array {
public:
    Array();
    Array(std::initializer_list<Value> values);
    Array(const Array&) = default;
    Array& operator=(const Array&) = default;

    Value get(int index) const;
    std::string text(int index, std::string_view fallback = {}) const;
    /// The map at the index, or a new empty one.
    Map map(int index) const;
    /// Every element as a map, for a loop that may change the array. What is not a map gives a new empty one.
    std::vector<Map> maps() const;

    Array& add(Value value);
    Array& addAll(const Array& other);
    /// The index may be one past the last.
    Array& insert(int index, Value value);
    Array& insertAll(int index, const Array& other);
    Array& replace(int index, Value value);
    Array& removeAt(int index);
    /// Removes every occurrence: of that very map or array, or of any equal text or number.
    Array& remove(const Value& value);
    /// Removes from `first` to `last`, both included.
    Array& removeRange(int first, int last);
    Array& removeAll();

    int size() const;
    bool empty() const { return size() == 0; }
    const Value* begin() const;
    const Value* end() const;

    /// An array that shares nothing with this one, at any depth.
    Array clone() const;
    bool isSame(const Array& other) const { return values_ == other.values_; }
    friend bool operator==(const Array& a, const Array& b);

private:
    friend class Value;
    class Taken {
        friend class Array;
        friend class Value;
        explicit Taken(std::shared_ptr<std::vector<Value>>&& values) : values(std::move(values)) {}
        std::shared_ptr<std::vector<Value>> values;
    };

public:
    /// For the variant inside a value, like the map's.
    explicit Array(Taken&& taken) : values_(std::move(taken.values)) {}

private:
    bool holds(int index) const { return index >= 1 && index <= size(); }
    const Value& at(int index) const;

    std::shared_ptr<std::vector<Value>> values_;
};

/// What a map or an array holds: nothing, a truth value, a number, a text, a map or an array.
class Value {
public:
    using Variant = std::variant<std::monostate, bool, std::int64_t, double, std::string, Map, Array>;

    Value();
    template <std::same_as<bool> Bool>
    Value(Bool value) : Value(Held{}, value) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Value(Integer value) : Value(Held{}, static_cast<std::int64_t>(value)) {}
    Value(double value);
    Value(const char* value);
    Value(std::string_view value);
    Value(std::string value);
    Value(const Map& value);
    Value(const Array& value);

    Value(const Value&);
    /// A value moved from is absent.
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool isAbsent() const;
    std::optional<bool> asBoolean() const;
    /// Any number that is whole: JSON does not tell 3 from 3.0.
    std::optional<std::int64_t> asInteger() const;
    std::optional<double> asNumber() const;
    std::optional<std::string> asText() const;
    std::optional<Map> asMap() const;
    std::optional<Array> asArray() const;
    const Variant& variant() const { return variant_; }

    /// As a person reads it: a text as it stands, nothing for an absent value, anything else as JSON.
    std::string toText() const;
    Value clone() const;
    friend bool operator==(const Value& a, const Value& b);

private:
    struct Held {};
    Value(Held, bool value);
    Value(Held, std::int64_t value);
    /// What `from` holds, which is left absent. A map or an array changes hands without a count up and down, which
    /// would touch each of them as a vector of values grows.
    static Variant take(Variant& from) noexcept;

    Variant variant_;
};

struct Map::Entry {
    std::string key;
    Value value;
};

/// Prints JSON.
std::ostream& operator<<(std::ostream& stream, const Value& value);
std::ostream& operator<<(std::ostream& stream, const Map& map);
std::ostream& operator<<(std::ostream& stream, const Array& array);

}  // namespace kovira
