/*
 * Turns a JSON template into nested closures once, so that a run merely calls them with a scope.
 * `compile` chooses by JSON type: objects go to a directive or to plain members, lists to their
 * elements, texts with an opening to expressions, and the rest becomes a constant. It calls itself
 * for nested pieces. Scopes flow inwards: `$let` and `$each` hand an extended copy to what they
 * hold, and the caller's scope stays as it was.
 */
#include "sample/template/template.h"

#include <string>
#include <vector>

#include "host/value/json.h"
#include "sample/data_error.h"
#include "sample/template/expression.h"
#include "sample/template/functions.h"

namespace kovira::sample {
namespace {

constexpr std::string_view OPENING = "${";

struct Member {
    std::string key;
    Formula value;
};

bool has(const Source& object, std::string_view key) {
    const auto map = object.value.asMap();
    return map && map->has(key);
}

/// Gives the faults of a formula their place.
Formula placed(const Source& source, Formula formula) {
    // The closure owns a copy of the place, since it is called long after the source is gone.
    return [place = source.place, formula = std::move(formula)](const Scope& scope) {
        try {
            return formula(scope);
        } catch (const ExpressionError& error) {
            throw DataError(place, error.what());
        }
    };
}

/// A text that is one expression keeps the type of its value.
Formula compileText(std::string_view text) {
    // "a ${x} b" becomes three parts: the constant "a ", the expression and the constant " b". The
    // loop counts on `takeExpression` to move `text` past what it has read.
    std::vector<Formula> parts;
    while (!text.empty()) {
        if (text.starts_with(OPENING)) {
            text.remove_prefix(OPENING.size());
            parts.push_back(takeExpression(text));
        } else {
            // Without a further opening, `find` gives `npos` and the plain part is the whole rest.
            const std::string_view plain = text.substr(0, text.find(OPENING));
            parts.emplace_back([value = Value(plain)](const Scope&) { return value; });
            text.remove_prefix(plain.size());
        }
    }
    // "${n}" thus stays a number, while "${n}!" is joined into a text.
    if (parts.size() == 1) return parts.front();
    return [parts = std::move(parts)](const Scope& scope) {
        std::string joined;
        for (const Formula& part : parts) {
            joined += part(scope).toText();
        }
        return joined;
    };
}

// The rows of an `$each` element join the list itself instead of nesting: [7, {"$each": 2}, 9]
// gives [7, 1, 2, 9]. Absent values are left out, so an `$if` without an `$else` leaves no gap.
Formula compileList(const Source& source) {
    struct Element {
        Formula value;
        bool isSpliced;
    };
    std::vector<Element> elements;
    for (const Source& element : source.oneOrMany()) {
        elements.push_back({compile(element), has(element, "$each")});
    }
    return [elements = std::move(elements)](const Scope& scope) {
        Array list;
        for (const auto& [formula, isSpliced] : elements) {
            const Value value = formula(scope);
            if (isSpliced) {
                list.addAll(toList(value));
            } else if (!value.isAbsent()) {
                list.add(value);
            }
        }
        return list;
    };
}

/// The elements of a list, or the numbers from 1 to a count.
Array itemsOf(const Value& value) {
    // A count is tried first: 3 gives 1, 2, 3, and 0 or less gives an empty list. The bound is
    // checked before the loop, so that a huge count costs nothing.
    const auto count = value.asInteger();
    const auto many = [](std::int64_t times) {
        return ExpressionError("cannot repeat " + std::to_string(times) + " times, only up to " +
                               std::to_string(MOST_ITEMS));
    };
    if (!count) {
        Array list = toList(value);
        if (list.size() > MOST_ITEMS) throw many(list.size());
        return list;
    }
    if (*count > MOST_ITEMS) throw many(*count);
    Array numbers;
    while (numbers.size() < *count) {
        numbers.add(numbers.size() + 1);
    }
    return numbers;
}

// For each row, `n` and the item are set first, then `$let`, then `$where` and `$row` run, so each
// may use what came before. Without `$row` the item itself is the row. `n` is the position in the
// full list, so rows that `$where` drops leave gaps in it.
Formula compileEach(const Source& source) {
    source.allowOnly({"$each", "$as", "$let", "$where", "$row"});
    return [items = compile(source.member("$each")), name = source.member("$as").value.asText().value_or("item"),
            let = compileVariables(source.member("$let")),
            where = has(source, "$where") ? compile(source.member("$where")) : Formula(),
            row = has(source, "$row") ? compile(source.member("$row")) : Formula()](const Scope& outer) {
        Array rows;
        // A copy, since a row's effects may change the list.
        const Array list = Array().addAll(itemsOf(items(outer)));
        for (int n = 1; n <= list.size(); ++n) {
            const Scope scope = let(outer.with("n", n).with(name, list.get(n)));
            if (where && !isTrue(where(scope))) continue;
            if (const Value value = row ? row(scope) : list.get(n); !value.isAbsent()) rows.add(value);
        }
        return rows;
    };
}

// Both branches are compiled, so a fault in either shows at once, but a run evaluates just the
// chosen one. A missing branch gives an absent value.
Formula compileIf(const Source& source) {
    source.allowOnly({"$let", "$if", "$then", "$else"});
    return [condition = compile(source.member("$if")), yes = compile(source.member("$then")),
            no = compile(source.member("$else"))](const Scope& scope) {
        return isTrue(condition(scope)) ? yes(scope) : no(scope);
    };
}

Formula compileJson(const Source& source) {
    source.allowOnly({"$let", "$json"});
    return [value = compile(source.member("$json"))](const Scope& scope) { return toJson(value(scope)); };
}

Formula compileMembers(const Source& source) {
    std::vector<Member> members;
    for (const std::string& key : source.keys()) {
        // `compileObject` has already wrapped it around these members.
        if (key == "$let") continue;
        if (key.starts_with('$') && key != "$merge") source.fail("unknown or misplaced directive \"" + key + '"');
        members.push_back({key, compile(source.member(key))});
    }
    return [members = std::move(members)](const Scope& scope) {
        Map map;
        for (const auto& [key, formula] : members) {
            const Value value = formula(scope);
            if (key == "$merge") {
                // Spreads the members of a map into this one; a value that is no map adds nothing.
                map.putAll(value.asMap().value_or(Map()));
            } else {
                map.put(key, value);
            }
        }
        return map;
    };
}

Formula compileObject(const Source& source) {
    // `$each` comes first and deals with `$let` itself, because its variables must be worked out
    // anew for each row. For the other kinds one `$let` around the whole body is enough.
    if (has(source, "$each")) return placed(source, compileEach(source));
    Formula body = has(source, "$if")     ? compileIf(source)
                   : has(source, "$json") ? compileJson(source)
                                          : compileMembers(source);
    if (!has(source, "$let")) return body;
    return [let = compileVariables(source.member("$let")), body = std::move(body)](const Scope& scope) {
        return body(let(scope));
    };
}

}  // namespace

Formula compile(const Source& source) {
    if (source.value.asMap()) return compileObject(source);
    if (source.value.asArray()) return compileList(source);
    const auto text = source.value.asText();
    if (!text || text->find(OPENING) == std::string::npos)
        return [value = source.value](const Scope&) { return value; };
    // `compileText` throws for bad syntax before `placed` has wrapped anything, so this handler
    // places the faults of compiling and `placed` those of running.
    try {
        return placed(source, compileText(*text));
    } catch (const ExpressionError& error) {
        source.fail(error.what());
    }
}

Variables compileVariables(const Source& source) {
    std::vector<Member> variables;
    for (const std::string& name : source.keys()) {
        variables.push_back({name, compile(source.member(name))});
    }
    // The scope is taken by value and grows with each turn. Variables are evaluated right here,
    // even those that nothing uses.
    return [variables = std::move(variables)](Scope scope) {
        for (const auto& [name, formula] : variables) {
            scope = scope.with(name, formula(scope));
        }
        return scope;
    };
}

}  // namespace kovira::sample
