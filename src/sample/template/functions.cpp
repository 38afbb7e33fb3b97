/*
 * Holds the built-in functions of expressions in a table by name, together with the conversions
 * that decide what counts as true, equal, a number or a list. `callFunction` looks a name up and
 * wraps the evaluated arguments in `Arguments`, through which the functions read them by position.
 * Some functions build new values, whereas `set`, `add`, `prepend`, `remove` and `move` change the
 * object or list they are given. These depend on copies of an `Array` or `Map` sharing their
 * content, because they work on such copies.
 */
#include "sample/template/functions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>
#include <iomanip>
#include <map>
#include <random>
#include <sstream>

#include "host/value/json.h"
#include "host/value/text.h"
#include "sample/template/scope.h"

namespace kovira::sample {
namespace {

/// The arguments of a call, counted from 1.
struct Arguments {
    Value operator[](int index) const { return all.get(index); }
    std::string text(int index) const { return all.get(index).toText(); }
    std::int64_t integer(int index) const { return toInteger(all.get(index)); }
    Array list(int index) const { return toList(all.get(index)); }

    /// A list that is about to be changed. A misspelt name must not pass for an empty one.
    Array target(int index) const {
        if (!all.get(index).asArray()) throw ExpressionError("there is no such list to change");
        return list(index);
    }

    // A reference to the caller's array, so an `Arguments` must not outlive the call.
    const Array& all;
};

// Positions count from 1, which leaves 0 to mean that the value is not in the list.
int positionOf(const Array& list, const Value& value) {
    const auto* found = std::ranges::find_if(list, [&](const Value& element) { return isAlike(element, value); });
    return found == list.end() ? 0 : static_cast<int>(found - list.begin()) + 1;
}

/// Up to `count` elements, after the first `skipped`.
Array slice(const Array& list, std::int64_t skipped, std::int64_t count) {
    const std::int64_t first = std::clamp<std::int64_t>(skipped, 0, list.size());
    // The count is cut to what is left before it is added, so a huge one cannot overflow: of 5
    // elements, skipping 3 and asking for 10 gives 3 + 2 = 5 as the end. Negative numbers count as
    // 0.
    const std::int64_t last = first + std::clamp<std::int64_t>(count, 0, list.size() - first);
    Array part;
    std::for_each(list.begin() + first, list.begin() + last, [&](const Value& element) { part.add(element); });
    return part;
}

Value page(Arguments arguments) {
    const Array list = arguments.list(1);
    // Clamped here as well as in `slice`, because `next` is counted from it: skipping 9 of 5 rows
    // gives "5" and not "9". With 5 rows, a count of 2 and 2 skipped, `next` is "4" and `remain`
    // is 1; passing that "4" as the third argument gives the last row.
    const std::int64_t skipped = std::clamp<std::int64_t>(arguments.integer(3), 0, list.size());
    const Array rows = slice(list, skipped, arguments.integer(2));
    const std::int64_t next = skipped + rows.size();
    return Map{{"rows", rows}, {"next", std::to_string(next)}, {"remain", next < list.size() ? 1 : 0}};
}

Value size(Arguments arguments) {
    if (const auto text = arguments[1].asText()) return characterCount(*text);
    // An absent value counts as an empty list and has size 0, whereas a number or an object
    // raises.
    return arguments.list(1).size();
}

Value contains(Arguments arguments) {
    if (const auto text = arguments[1].asText()) return text->find(arguments.text(2)) != std::string::npos;
    return positionOf(arguments.list(1), arguments[2]) > 0;
}

Value find(Arguments arguments) {
    for (const Map& row : arguments.list(1).maps()) {
        if (isAlike(row.get(arguments.text(2)), arguments[3])) return row;
    }
    return {};
}

Value cycle(Arguments arguments) {
    const Array choices = arguments.list(2);
    if (choices.empty()) return {};
    const int count = choices.size();
    // Maps any integer to a position from 1 to `count`. With three choices, 1 and 4 give the
    // first, 0 the third and -1 the second. The first remainder keeps the sum small, and adding
    // `count - 1` lifts a negative one to at least 0.
    return choices.get(static_cast<int>((arguments.integer(1) % count + count - 1) % count) + 1);
}

Value concat(Arguments arguments) {
    Array all;
    for (const Value& list : arguments.all) {
        all.addAll(toList(list));
    }
    return all;
}

Value reverse(Arguments arguments) {
    Array reversed;
    for (const Value& element : arguments.list(1)) {
        reversed.insert(1, element);
    }
    return reversed;
}

std::string join(const Array& list, const std::string& separator) {
    std::string text;
    for (int index = 1; index <= list.size(); ++index) {
        text += (index > 1 ? separator : "") + list.get(index).toText();
    }
    return text;
}

Value split(Arguments arguments) {
    Array parts;
    std::istringstream text(arguments.text(1));
    // The separator is the first character of the second argument. Empty parts are dropped, so
    // 'a,,b' split at ',' gives two parts.
    for (std::string part; std::getline(text, part, arguments.text(2)[0]);) {
        if (part.empty()) continue;
        // Checked before adding, so exactly `MOST_ITEMS` parts still pass.
        if (parts.size() == MOST_ITEMS) {
            throw ExpressionError("cannot split into more than " + std::to_string(MOST_ITEMS) + " parts");
        }
        parts.add(part);
    }
    return parts;
}

Value date(Arguments arguments) {
    const std::time_t seconds = arguments.integer(1);
    std::tm local{};
    // Fills a structure of its own, where `localtime` would use one shared by all threads. The
    // result is in the machine's time zone.
    localtime_r(&seconds, &local);
    std::ostringstream text;
    text << std::put_time(&local, arguments.text(2).c_str());
    return text.str();
}

/// A number that looks random, and is the same for the same arguments on every machine.
Value hash(Arguments arguments) {
    // The space keeps the arguments apart: 'a', 'bc' and 'ab', 'c' give different texts.
    const std::string text = join(arguments.all, " ");
    // The length of this array enters into the mixing, so another length would change the numbers
    // that are drawn from a seed.
    std::array<std::uint32_t, 4> mixed{};
    std::seed_seq(text.begin(), text.end()).generate(mixed.begin(), mixed.end());
    return mixed.front();
}

Value set(Arguments arguments) {
    auto map = arguments[1].asMap();
    if (!map) throw ExpressionError("there is no such object to change");
    map->put(arguments.text(2), arguments[3]);
    return {};
}

// The result tells whether the value was there; `move` relies on it to insert nothing that it did
// not find.
bool remove(Array list, const Value& value) {
    const int position = positionOf(list, value);
    list.removeAt(position);
    return position > 0;
}

/// Adds a value that the list does not have yet.
bool insert(Array list, int position, const Value& value) {
    // Comes before the bound, so adding a value again to a full list gives false instead of
    // raising.
    if (value.isAbsent() || positionOf(list, value) > 0) return false;
    if (list.size() >= MOST_KEPT) throw ExpressionError("a list holds only up to " + std::to_string(MOST_KEPT));
    list.insert(position, value);
    return true;
}

const std::map<std::string_view, Value (*)(Arguments)> FUNCTIONS = {
    {"now", [](Arguments) -> Value { return std::time(nullptr); }},
    {"date", date},
    {"number", [](Arguments a) -> Value { return a.integer(1); }},
    {"min", [](Arguments a) -> Value { return std::min(a.integer(1), a.integer(2)); }},
    {"max", [](Arguments a) -> Value { return std::max(a.integer(1), a.integer(2)); }},
    {"hash", hash},
    {"text", [](Arguments a) -> Value { return join(a.all, ""); }},
    {"join", [](Arguments a) -> Value { return join(a.list(1), a.text(2)); }},
    {"split", split},
    {"parse", [](Arguments a) { return parseJson(a.text(1)); }},
    {"encode", [](Arguments a) -> Value { return percentEncode(a.text(1)); }},
    {"size", size},
    {"contains", contains},
    {"position", [](Arguments a) -> Value { return positionOf(a.list(1), a[2]); }},
    {"find", find},
    {"cycle", cycle},
    {"concat", concat},
    {"reverse", reverse},
    {"slice", [](Arguments a) -> Value { return slice(a.list(1), a.integer(2), a.integer(3)); }},
    {"page", page},
    {"set", set},
    {"add", [](Arguments a) -> Value { return insert(a.target(1), a.list(1).size() + 1, a[2]); }},
    {"prepend", [](Arguments a) -> Value { return insert(a.target(1), 1, a[2]); }},
    {"remove", [](Arguments a) -> Value { return remove(a.target(1), a[2]); }},
    {"move", [](Arguments a) -> Value { return remove(a.target(2), a[1]) && insert(a.target(3), 1, a[1]); }},
};

}  // namespace

// 0, an empty text, an empty list and an absent value are false. The text '0' is true, and so is
// an object without members.
bool isTrue(const Value& value) {
    if (const auto boolean = value.asBoolean()) return *boolean;
    if (const auto number = value.asNumber()) return *number != 0;
    if (const auto text = value.asText()) return !text->empty();
    if (const auto list = value.asArray()) return !list->empty();
    return !value.isAbsent();
}

std::int64_t toInteger(const Value& value) {
    if (const auto boolean = value.asBoolean()) return *boolean ? 1 : 0;
    // Reads the leading digits of the text, after a minus if there is one: '12px' gives 12. A text
    // that does not begin with a number, or whose number is out of range, leaves the 0.
    const std::string text = value.toText();
    std::int64_t integer = 0;
    std::from_chars(text.data(), text.data() + text.size(), integer);
    return integer;
}

// Anything but an object is compared by its text, so that a number in the data matches the same
// digits in a request.
bool isAlike(const Value& a, const Value& b) {
    return a.asMap() ? a == b : a.toText() == b.toText();
}

Array toList(const Value& value) {
    // Lets a template work on a list that is not there. Functions that change a list use `target`
    // instead, which refuses this case.
    if (value.isAbsent()) return {};
    if (const auto list = value.asArray()) return *list;
    throw ExpressionError("expected a list");
}

std::optional<Value> callFunction(std::string_view name, const Array& arguments) {
    const auto function = FUNCTIONS.find(name);
    // No result at all means an unknown name, and `DataSet::call` goes on searching. A function
    // that finds nothing returns an empty value instead, which ends the search.
    if (function == FUNCTIONS.end()) return std::nullopt;
    return function->second({arguments});
}

}  // namespace kovira::sample
