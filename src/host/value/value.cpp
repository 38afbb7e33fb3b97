/*
 * Implements a dynamically typed value: nothing, a boolean, an integer, a double, text, a map or
 * an array. Maps and arrays are handles to a shared body, so a change made through one handle
 * shows in the others, and clone() is what parts them. Map calls go through Body, which keeps the
 * entries in order with a hash index of their positions beside them; whatever moves entries must
 * rebuild that index. Lookups that find nothing give a static absent value, on which the typed
 * getters build their fallbacks. Array indexes count from 1, and a change outside the range does
 * nothing.
 */
#include "host/value/value.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <utility>

#include "host/value/json.h"

namespace kovira {
namespace {

// Matches the held type exactly, without conversion: an integer is not found as a double.
// Value::asInteger() and Value::asNumber() add the conversions.
template <class T>
std::optional<T> held(const Value::Variant& variant) {
    const T* value = std::get_if<T>(&variant);
    return value ? std::optional<T>(*value) : std::nullopt;
}

/// The map or array that the value holds, else a new empty one; read in place, since a copy of the value costs a
/// count up and down for nothing.
template <class T>
T heldOrNew(const Value& value) {
    const T* held = std::get_if<T>(&value.variant());
    return held ? *held : T();
}

/// Maps and arrays by identity, everything else by value.
bool isSame(const Value& a, const Value& b) {
    // When b is no map, a new one stands in for it; that shares its body with no other, so the
    // answer is false.
    if (const auto map = a.asMap()) return map->isSame(b.asMap().value_or(Map()));
    if (const auto array = a.asArray()) return array->isSame(b.asArray().value_or(Array()));
    return a == b;
}

/// A hash of text keyed at random once per run, so that the keys of a reply cannot be chosen to share one hash (as they
/// can for std::hash, whose function is fixed and can be inverted), which would make every lookup walk all of them.
/// This is SipHash with one round per word and three to end.
class KeyedHash {
public:
    KeyedHash() {
        std::random_device random;
        for (std::uint64_t& half : key_) {
            // One draw gives 32 bits, so two fill a half of the key.
            half = std::uint64_t{random()} << 32 | random();
        }
    }

    std::uint64_t operator()(std::string_view text) const {
        std::uint64_t v0 = key_[0] ^ 0x736f6d6570736575ULL;
        std::uint64_t v1 = key_[1] ^ 0x646f72616e646f6dULL;
        std::uint64_t v2 = key_[0] ^ 0x6c7967656e657261ULL;
        std::uint64_t v3 = key_[1] ^ 0x7465646279746573ULL;
        const auto round = [&] {
            v0 += v1;
            v1 = std::rotl(v1, 13) ^ v0;
            v0 = std::rotl(v0, 32);
            v2 += v3;
            v3 = std::rotl(v3, 16) ^ v2;
            v0 += v3;
            v3 = std::rotl(v3, 21) ^ v0;
            v2 += v1;
            v1 = std::rotl(v1, 17) ^ v2;
            v2 = std::rotl(v2, 32);
        };
        const auto take = [&](std::uint64_t word) {
            v3 ^= word;
            round();
            v0 ^= word;
        };
        // Whole words of eight bytes come first, and the rest goes into the last word: a text of
        // 11 bytes makes one word and leaves three bytes.
        const std::size_t whole = text.size() / 8 * 8;
        for (std::size_t at = 0; at < whole; at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + at, 8);
            take(word);
        }
        // The length, modulo 256, takes the top byte, and at most seven leftover bytes lie below
        // it. So "a" and "a" followed by a zero byte give different last words.
        std::uint64_t last = std::uint64_t{text.size()} << 56;
        for (std::size_t at = whole; at < text.size(); ++at) {
            last |= std::uint64_t{static_cast<unsigned char>(text[at])} << (8 * (at - whole));
        }
        take(last);
        v2 ^= 0xff;
        round();
        round();
        round();
        return v0 ^ v1 ^ v2 ^ v3;
    }

private:
    std::uint64_t key_[2];
};

}  // namespace

/// The entries in order, and beside them, once there are more than a few, a hash index of their positions: a small map
/// is searched from end to end, which costs less than hashing.
struct Map::Body {
    // Up to this many entries `slots` stays empty, and that emptiness is what sends entry() to the
    // linear search.
    static constexpr std::size_t MOST_UNINDEXED = 8;

    // A new key goes to the end, and a key given a new value keeps its place. The slots refer to
    // these positions.
    std::vector<Entry> entries;
    /// Open addressing with linear probing, at most half full. A slot holds the low half of the key's hash above its
    /// position in `entries` plus one, or 0 when it is free; the hash spares a look at entries that only collide.
    std::vector<std::uint64_t> slots;

    /// The key's entry, if there is one.
    Entry* entry(std::string_view key) {
        if (!slots.empty()) return indexedEntry(key);
        const auto found = std::ranges::find(entries, key, &Entry::key);
        // The pointer holds only until entries are added or removed, so callers use it at once.
        return found == entries.end() ? nullptr : &*found;
    }

    // Expects a key that is not in the map yet, since it does not look: put() and set() call
    // entry() first. Otherwise one key would have two entries.
    void append(std::string key, Value value) {
        entries.push_back({std::move(key), std::move(value)});
        if (entries.size() <= MOST_UNINDEXED) return;
        if (slots.empty()) {
            reindex();
        } else {
            // With 32 slots, the 17th entry makes 34 > 32 and so 64 slots. The new entry has no
            // slot yet for grow() to carry over; the next line gives it one.
            if (entries.size() * 2 > slots.size()) grow();
            index(hashOf(entries.back().key), entries.size() - 1);
        }
    }

    // The entry must lie in `entries`, as its position is taken from its address. Those after it
    // move down by one, which makes their slots wrong, so the index is built anew and an erasure
    // costs time in proportion to the map.
    void erase(const Entry& entry) {
        entries.erase(entries.begin() + (&entry - entries.data()));
        reindex();
    }

    void clear() {
        entries.clear();
        slots.clear();
    }

    void reindex() {
        slots.clear();
        if (entries.size() <= MOST_UNINDEXED) return;
        // A power of two, so that a mask can stand for the remainder, and at least twice the
        // entries: 9 entries ask for 18 and get 32.
        slots.assign(std::bit_ceil(entries.size() * 2), 0);
        for (std::size_t position = 0; position < entries.size(); ++position) {
            index(hashOf(entries[position].key), position);
        }
    }

private:
    static std::uint32_t hashOf(std::string_view key) {
        // Made at the first use and shared by all maps, so equal keys hash alike in each of them.
        // Map::clone() relies on this when it copies the slots.
        static const KeyedHash hash;
        return static_cast<std::uint32_t>(hash(key));
    }

    [[gnu::noinline]] Entry* indexedEntry(std::string_view key) {
        const std::uint32_t hash = hashOf(key);
        const std::size_t mask = slots.size() - 1;
        // Ends at the first free slot. There is always one, as the table is at most half full; a
        // full table would make a search for a missing key go round forever.
        for (std::size_t slot = hash & mask; slots[slot] != 0; slot = (slot + 1) & mask) {
            if (slots[slot] >> 32 != hash) continue;
            // Different keys can share all 32 bits of the hash, so the key itself decides.
            if (Entry& entry = entries[(slots[slot] & UINT32_MAX) - 1]; entry.key == key) return &entry;
        }
        return nullptr;
    }

    void index(std::uint32_t hash, std::size_t position) {
        const std::size_t mask = slots.size() - 1;
        std::size_t slot = hash & mask;
        while (slots[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        // The one added keeps an entry at position 0 whose hash is 0 from looking like a free
        // slot.
        slots[slot] = std::uint64_t{hash} << 32 | (position + 1);
    }

    /// Doubles the slots, from the hashes that they hold.
    void grow() {
        const std::vector<std::uint64_t> old = std::exchange(slots, std::vector<std::uint64_t>(slots.size() * 2, 0));
        for (const std::uint64_t slot : old) {
            if (slot != 0) index(static_cast<std::uint32_t>(slot >> 32), (slot & UINT32_MAX) - 1);
        }
    }
};

Map::Map() : body_(std::make_shared<Body>()) {}

// Goes through put(), so a repeated key keeps its first place and takes its last value, and an
// absent value removes what its key had before.
Map::Map(std::initializer_list<Entry> entries) : Map() {
    for (const auto& [key, value] : entries) {
        put(key, value);
    }
}

const Value& Map::find(std::string_view key) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const Value absent;
    const Entry* entry = body_->entry(key);
    return entry ? entry->value : absent;
}

Value Map::get(std::string_view key) const {
    return find(key);
}

std::string Map::text(std::string_view key, std::string_view fallback) const {
    // The fallback also serves when the key holds another kind of value: a number is not turned
    // into text here.
    return find(key).asText().value_or(std::string(fallback));
}

std::int64_t Map::integer(std::string_view key, std::int64_t fallback) const {
    // A double that is whole counts too: 3.0 reads as 3, while 3.5 gives the fallback.
    return find(key).asInteger().value_or(fallback);
}

double Map::number(std::string_view key, double fallback) const {
    return find(key).asNumber().value_or(fallback);
}

bool Map::boolean(std::string_view key, bool fallback) const {
    return find(key).asBoolean().value_or(fallback);
}

Map Map::map(std::string_view key) const {
    // A map that is found shares its body with the entry, so changes to it show here. Changes to
    // the new one given for a missing key do not.
    return heldOrNew<Map>(find(key));
}

Array Map::array(std::string_view key) const {
    return heldOrNew<Array>(find(key));
}

bool Map::has(std::string_view key) const {
    return !find(key).isAbsent();
}

Map& Map::put(std::string_view key, Value value) {
    // Putting an absent value is a removal, which keeps put() from storing a key that has() would
    // deny.
    if (value.isAbsent()) return remove(key);
    if (Entry* entry = body_->entry(key)) {
        entry->value = std::move(value);
    } else {
        body_->append(std::string(key), std::move(value));
    }
    return *this;
}

// Unlike put(), this stores an absent value as an entry. JsonReader needs that so a key keeps its
// place when null comes first and a real value later; it calls dropAbsent() when the object ends.
void Map::set(std::string&& key, Value&& value) {
    if (Entry* entry = body_->entry(key)) {
        entry->value = std::move(value);
    } else {
        body_->append(std::move(key), std::move(value));
    }
}

void Map::dropAbsent() {
    // Entries behind a dropped one have moved, so the index is rebuilt, but only if something
    // went.
    if (std::erase_if(body_->entries, [](const Entry& entry) { return entry.value.isAbsent(); }) > 0) {
        body_->reindex();
    }
}

Map& Map::putAll(const Map& other) {
    // Adding {b: 3, c: 4} to {a: 1, b: 2} gives {a: 1, b: 3, c: 4}.
    for (const auto& [key, value] : other) {
        put(key, value);
    }
    return *this;
}

Map& Map::remove(std::string_view key) {
    if (const Entry* entry = body_->entry(key)) {
        body_->erase(*entry);
    }
    return *this;
}

Map& Map::removeAll() {
    body_->clear();
    return *this;
}

int Map::size() const {
    return static_cast<int>(body_->entries.size());
}

const Map::Entry* Map::begin() const {
    return body_->entries.data();
}

const Map::Entry* Map::end() const {
    return begin() + size();
}

Map Map::clone() const {
    Map copy;
    copy.body_->entries.reserve(body_->entries.size());
    for (const auto& [key, value] : *this) {
        // Appended directly, since the keys are known to differ. Positions stay the same as in the
        // source, which lets the slots be copied below without hashing again.
        copy.body_->entries.push_back({key, value.clone()});
    }
    copy.body_->slots = body_->slots;
    return copy;
}

bool operator==(const Map& a, const Map& b) {
    // Order does not count: equal sizes, and each entry of one matched by key in the other, are
    // enough.
    return a.size() == b.size() &&
           std::ranges::all_of(a, [&](const Map::Entry& entry) { return b.find(entry.key) == entry.value; });
}

Array::Array() : values_(std::make_shared<std::vector<Value>>()) {}

Array::Array(std::initializer_list<Value> values) : values_(std::make_shared<std::vector<Value>>(values)) {}

const Value& Array::at(int index) const {
    static const Value absent;
    return holds(index) ? (*values_)[index - 1] : absent;
}

Value Array::get(int index) const {
    return at(index);
}

std::string Array::text(int index, std::string_view fallback) const {
    return at(index).asText().value_or(std::string(fallback));
}

Map Array::map(int index) const {
    return heldOrNew<Map>(at(index));
}

std::vector<Map> Array::maps() const {
    std::vector<Map> maps;
    maps.reserve(values_->size());
    for (const Value& value : *values_) {
        // An element that is no map becomes an empty one, so the result keeps the array's length
        // and positions.
        maps.push_back(heldOrNew<Map>(value));
    }
    return maps;
}

Array& Array::add(Value value) {
    values_->push_back(std::move(value));
    return *this;
}

Array& Array::addAll(const Array& other) {
    return insertAll(size() + 1, other);
}

Array& Array::insert(int index, Value value) {
    // An index of size() + 1 appends.
    if (index >= 1 && index <= size() + 1) values_->insert(values_->begin() + (index - 1), std::move(value));
    return *this;
}

Array& Array::insertAll(int index, const Array& other) {
    if (index < 1 || index > size() + 1) return *this;
    const auto at = values_->begin() + (index - 1);
    if (other.isSame(*this)) {
        // The elements would move under the insertion that copies them.
        const std::vector<Value> values = *other.values_;
        values_->insert(at, values.begin(), values.end());
    } else {
        values_->insert(at, other.values_->begin(), other.values_->end());
    }
    return *this;
}

Array& Array::replace(int index, Value value) {
    if (holds(index)) (*values_)[index - 1] = std::move(value);
    return *this;
}

Array& Array::removeAt(int index) {
    return removeRange(index, index);
}

// Removes all elements that match, not just the first. A map or array goes only if it is the very
// same one; another with equal contents stays.
Array& Array::remove(const Value& value) {
    // A copy, since `value` may be one of the elements that move.
    std::erase_if(*values_, [value](const Value& element) { return kovira::isSame(element, value); });
    return *this;
}

Array& Array::removeRange(int first, int last) {
    // Both ends are included: 2 to 3 of four elements leaves the first and the fourth. A range
    // that runs past the end is ignored as a whole, not cut short.
    if (holds(first) && holds(last) && first <= last) {
        values_->erase(values_->begin() + (first - 1), values_->begin() + last);
    }
    return *this;
}

Array& Array::removeAll() {
    values_->clear();
    return *this;
}

int Array::size() const {
    return static_cast<int>(values_->size());
}

const Value* Array::begin() const {
    return values_->data();
}

const Value* Array::end() const {
    return begin() + size();
}

Array Array::clone() const {
    Array copy;
    copy.values_->reserve(values_->size());
    for (const Value& value : *this) {
        copy.add(value.clone());
    }
    return copy;
}

bool operator==(const Array& a, const Array& b) {
    return std::ranges::equal(a, b);
}

Value::Value() = default;
Value::Value(Held, bool value) : variant_(value) {}
Value::Value(Held, std::int64_t value) : variant_(value) {}
Value::Value(double value) : variant_(value) {}
Value::Value(const char* value) : variant_(std::string(value)) {}
Value::Value(std::string_view value) : variant_(std::string(value)) {}
Value::Value(std::string value) : variant_(std::move(value)) {}
Value::Value(const Map& value) : variant_(value) {}
Value::Value(const Array& value) : variant_(value) {}

// Out of line, so that the variant's machinery is compiled once.
Value::Value(const Value&) = default;
Value::Value(Value&& other) noexcept : variant_(take(other.variant_)) {}
Value& Value::operator=(const Value&) = default;

Value& Value::operator=(Value&& other) noexcept {
    if (this == &other) return *this;
    // Taken first, since the value that goes may be what holds `other`.
    Value taken(std::move(other));
    // From here until the next line has run there is no live variant. take() is noexcept, so no
    // exception can leave the value in that state.
    variant_.~Variant();
    ::new (&variant_) Variant(take(taken.variant_));
    return *this;
}

// A map or array that is moved from becomes absent. Taking its body alone would leave a handle
// with a null pointer, which the methods of Map and Array dereference unchecked. Other kinds are
// moved as the variant does it, and the source keeps its kind.
Value::Variant Value::take(Variant& from) noexcept {
    if (Map* map = std::get_if<Map>(&from)) {
        Map::Taken taken(std::move(map->body_));
        from = std::monostate();
        return Variant(std::in_place_type<Map>, std::move(taken));
    }
    if (Array* array = std::get_if<Array>(&from)) {
        Array::Taken taken(std::move(array->values_));
        from = std::monostate();
        return Variant(std::in_place_type<Array>, std::move(taken));
    }
    return std::move(from);
}
Value::~Value() = default;

bool Value::isAbsent() const {
    return std::holds_alternative<std::monostate>(variant_);
}

std::optional<bool> Value::asBoolean() const {
    return held<bool>(variant_);
}

std::optional<std::int64_t> Value::asInteger() const {
    // 2^63 is the first double above the range of a 64-bit integer, so the cast below stays within
    // it.
    constexpr double limit = 0x1p63;
    const auto real = held<double>(variant_);
    // 5.0 passes as 5, and 5.5 fails the first test. NaN fails it too, being unequal to itself;
    // infinity passes it but not the limit.
    if (real && std::trunc(*real) == *real && std::abs(*real) < limit) return static_cast<std::int64_t>(*real);
    return held<std::int64_t>(variant_);
}

std::optional<double> Value::asNumber() const {
    // Integers beyond 2^53 may be rounded here, as a double cannot hold each of them.
    if (const auto integer = held<std::int64_t>(variant_)) return static_cast<double>(*integer);
    return held<double>(variant_);
}

std::optional<std::string> Value::asText() const {
    return held<std::string>(variant_);
}

std::optional<Map> Value::asMap() const {
    return held<Map>(variant_);
}

std::optional<Array> Value::asArray() const {
    return held<Array>(variant_);
}

std::string Value::toText() const {
    // Text comes back bare, without the quotes that JSON would add, and an absent value gives an
    // empty text instead of "null".
    if (const auto text = asText()) return *text;
    return isAbsent() ? "" : toJson(*this);
}

Value Value::clone() const {
    if (const auto map = asMap()) return map->clone();
    if (const auto array = asArray()) return array->clone();
    return *this;
}

bool operator==(const Value& a, const Value& b) {
    // Compares whole numbers by value, whichever way they are held, so 1 equals 1.0. The variants
    // alone would differ by kind. Maps and arrays fall through to the next line, which compares
    // their contents.
    if (const auto integer = a.asInteger()) return integer == b.asInteger();
    return a.variant_ == b.variant_;
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    // Here text is quoted and an absent value prints as null, unlike in toText().
    return stream << toJson(value);
}

std::ostream& operator<<(std::ostream& stream, const Map& map) {
    return stream << toJson(map);
}

std::ostream& operator<<(std::ostream& stream, const Array& array) {
    return stream << toJson(array);
}

}  // namespace kovira
