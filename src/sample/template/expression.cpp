/*
 * Compiles the text of an expression into nested closures, which run later against a scope.
 * `Parser` consumes the caller's view as it goes, and its methods call one another from the
 * loosest binding (`choice`) to the tightest (`primary`), each wrapping the formulas that it gets
 * from the next. Syntax faults show while compiling. Names are looked up, and operands converted
 * and checked, when the formula runs, so an unknown name goes unnoticed until then.
 */
#include "sample/template/expression.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <utility>
#include <vector>

#include "sample/template/data_set.h"

namespace kovira::sample {
namespace {

using Operation = Value (*)(const Formula& left, const Formula& right, const Scope& scope);

// The operands arrive as formulas and not as values, so that `||` and `&&` can leave the right one
// unevaluated. A higher precedence binds tighter.
struct Operator {
    std::string_view sign;
    int precedence;
    Operation apply;
};

// Order is decided by number even for texts: `'10' < '9'` is false, because 10 and 9 are compared.
template <class Function>
Value onIntegers(const Formula& left, const Formula& right, const Scope& scope) {
    return Function()(toInteger(left(scope)), toInteger(right(scope)));
}

using Checked = bool (*)(std::int64_t, std::int64_t, std::int64_t*);

// Like the built-in it wraps, a `Checked` returns true when the result did not fit. Being a
// constant function pointer, it can serve as a template argument and so give each sign a plain
// function for the table.
constexpr Checked ADD = [](std::int64_t a, std::int64_t b, std::int64_t* sum) {
    return __builtin_add_overflow(a, b, sum);
};
constexpr Checked SUBTRACT = [](std::int64_t a, std::int64_t b, std::int64_t* difference) {
    return __builtin_sub_overflow(a, b, difference);
};
constexpr Checked MULTIPLY = [](std::int64_t a, std::int64_t b, std::int64_t* product) {
    return __builtin_mul_overflow(a, b, product);
};

/// Numbers come from requests too, and one out of range fails the reply rather than wrap around.
std::int64_t inRange(Checked operation, std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (operation(a, b, &result)) throw ExpressionError("a number is out of range");
    return result;
}

template <Checked OPERATION>
Value checked(const Formula& left, const Formula& right, const Scope& scope) {
    return inRange(OPERATION, toInteger(left(scope)), toInteger(right(scope)));
}

template <class Function>
Value divide(const Formula& left, const Formula& right, const Scope& scope) {
    const std::int64_t divisor = toInteger(right(scope));
    // Besides division by zero, this rules out dividing the smallest integer by -1, whose result
    // does not fit. A remainder takes the sign of the left side: -7 % 3 is -1.
    if (divisor <= 0) throw ExpressionError("the divisor must be above 0");
    return Function()(toInteger(left(scope)), divisor);
}

template <bool EXPECTED>
Value compare(const Formula& left, const Formula& right, const Scope& scope) {
    return isAlike(left(scope), right(scope)) == EXPECTED;
}

/// The left value when its truth settles the matter, else the right one.
template <bool SETTLING>
Value shortCircuit(const Formula& left, const Formula& right, const Scope& scope) {
    // The result is one of the operands and not a boolean: `0 || 5` gives 5, and `0 && 5` gives 0.
    // The left side is evaluated once.
    const Value value = left(scope);
    return isTrue(value) == SETTLING ? value : right(scope);
}

// A sign stands before any shorter one that it begins with.
constexpr Operator OPERATORS[] = {
    {"||", 1, shortCircuit<true>},
    {"&&", 2, shortCircuit<false>},
    {"==", 3, compare<true>},
    {"!=", 3, compare<false>},
    {"<=", 3, onIntegers<std::less_equal<>>},
    {">=", 3, onIntegers<std::greater_equal<>>},
    {"<", 3, onIntegers<std::less<>>},
    {">", 3, onIntegers<std::greater<>>},
    {"+", 4, checked<ADD>},
    {"-", 4, checked<SUBTRACT>},
    {"*", 5, checked<MULTIPLY>},
    {"/", 5, divide<std::divides<>>},
    {"%", 5, divide<std::modulus<>>},
};

Formula constant(Value value) {
    return [value = std::move(value)](const Scope&) { return value; };
}

// A list takes its key as a number, so `rows.2` and `rows[2]` mean the same element. An owner that
// is neither object nor list gives an empty value, so a chain of members over a missing one does
// not raise.
Value memberOf(const Value& owner, const Value& key) {
    if (const auto map = owner.asMap()) return map->get(key.toText());
    if (const auto list = owner.asArray()) return list->get(static_cast<int>(toInteger(key)));
    return {};
}

// Runs the formulas from left to right, which matters when one of them changes a list or an
// object.
Array evaluate(const std::vector<Formula>& formulas, const Scope& scope) {
    Array values;
    for (const Formula& formula : formulas) {
        values.add(formula(scope));
    }
    return values;
}

/// Recursive descent, with one function for each level of the grammar.
class Parser {
public:
    // Holds the caller's view by reference: what is consumed here is gone from the caller's text
    // too.
    explicit Parser(std::string_view& text) : rest_(text) {}

    Formula expressionUpTo(std::string_view closing) {
        Formula formula = choice();
        expect(closing);
        return formula;
    }

private:
    Formula choice() {
        Formula condition = binary(1);
        if (!accept("?")) return condition;
        Formula yes = expressionUpTo(":");
        // The last part is again a choice, so `a ? 1 : b ? 2 : 3` reads as `a ? 1 : (b ? 2 : 3)`.
        // Just the chosen branch runs.
        return [condition, yes, no = choice()](const Scope& scope) {
            return isTrue(condition(scope)) ? yes(scope) : no(scope);
        };
    }

    // Precedence climbing. The right side accepts nothing but tighter signs, which groups equal
    // ones from the left: in `10 - 4 - 3` the first right side is read with 5 as its lowest
    // precedence and stops after 4, so the loop makes (10 - 4) the left side of `- 3`. In `1 + 2 *
    // 3` the right side takes in `2 * 3`.
    Formula binary(int lowestPrecedence) {
        Formula left = unary();
        while (const Operator* sign = acceptOperator(lowestPrecedence)) {
            left = [sign, left = std::move(left), right = binary(sign->precedence + 1)](const Scope& scope) {
                return sign->apply(left, right, scope);
            };
        }
        return left;
    }

    Formula unary() {
        if (accept("!")) return [operand = unary()](const Scope& scope) { return !isTrue(operand(scope)); };
        if (accept("-")) {
            // Negation goes through the range check because the smallest integer has no positive
            // counterpart.
            return [operand = unary()](const Scope& scope) { return inRange(SUBTRACT, 0, toInteger(operand(scope))); };
        }
        Formula owner = primary();
        // An empty formula from `memberKey` says that no `.` or `[` follows, and ends the chain.
        while (Formula key = memberKey()) {
            owner = [owner = std::move(owner), key = std::move(key)](const Scope& scope) {
                return memberOf(owner(scope), key(scope));
            };
        }
        return owner;
    }

    Formula memberKey() {
        if (accept(".")) return constant(word());
        if (accept("[")) return expressionUpTo("]");
        return {};
    }

    Formula primary() {
        if (accept("(")) return expressionUpTo(")");
        if (accept("[")) return [elements = listUpTo("]")](const Scope& scope) { return evaluate(elements, scope); };
        if (accept("'")) {
            // Taken as it stands, with leading spaces and without escapes, up to the next quote.
            // When there is none, this takes the whole rest and the next line fails.
            const std::string_view text = take(rest_.find('\''));
            expect("'");
            return constant(text);
        }
        const std::string name = word();
        // `word` fails rather than return an empty name, so there is a first character to look at.
        if (std::isdigit(name.front())) return constant(toInteger(name));
        if (name == "true" || name == "false") return constant(name == "true");
        // `true`, `false` and `state` are caught before `reference`, so no variable of such a name
        // can be reached on its own.
        if (name == "state") {
            expect(".");
            return [file = word()](const Scope& scope) { return scope.data->stateOf(file); };
        }
        return reference(name);
    }

    /// A variable, or a call: `name`, `name(...)` or `file::name(...)`.
    Formula reference(std::string name) {
        // For `feed::card(1)` the first word turns out to be the file: `name` becomes "card", and
        // the exchange hands back "feed".
        const std::string file = accept("::") ? std::exchange(name, word()) : "";
        const bool isCall = accept("(");
        return [file, name, isCall, arguments = isCall ? listUpTo(")") : std::vector<Formula>()](const Scope& scope) {
            // A bare name that is no variable becomes a call without arguments, which is how
            // constants and templates without parameters are reached. Brackets or a file name pass
            // over the variables.
            if (!isCall && file.empty() && scope.has(name)) return scope.get(name);
            return scope.data->call(file.empty() ? scope.file : file, name, evaluate(arguments, scope));
        };
    }

    std::vector<Formula> listUpTo(std::string_view closing) {
        std::vector<Formula> elements;
        while (!accept(closing)) {
            // After a comma another element has to follow, so `[1, ]` fails while `[]` is an empty
            // list.
            if (!elements.empty()) expect(",");
            elements.push_back(choice());
        }
        return elements;
    }

    std::string word() {
        skipSpaces();
        // `isalnum` is undefined for negative values, which a plain `char` may have beyond ASCII.
        const auto end = std::ranges::find_if(rest_, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        if (end == rest_.begin()) fail("a name or a value");
        return std::string(take(end - rest_.begin()));
    }

    const Operator* acceptOperator(int lowestPrecedence) {
        for (const Operator& candidate : OPERATORS) {
            // Signs of too low a precedence are left in the text for an outer call of `binary`.
            // `<=` and `<` share a level, so passing over the longer never lets the shorter match
            // its first half.
            if (candidate.precedence >= lowestPrecedence && accept(candidate.sign)) return &candidate;
        }
        return nullptr;
    }

    bool accept(std::string_view sign) {
        skipSpaces();
        if (!rest_.starts_with(sign)) return false;
        take(sign.size());
        return true;
    }

    void expect(std::string_view sign) {
        if (!accept(sign)) fail('"' + std::string(sign) + '"');
    }

    void skipSpaces() { take(rest_.find_first_not_of(' ')); }

    // `substr` cuts the length to what is left, so `npos` from a search means the whole rest.
    // `remove_prefix` does not, and so gets the size actually taken.
    std::string_view take(std::size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    [[noreturn]] void fail(const std::string& expected) const {
        throw ExpressionError("expected " + expected + (rest_.empty() ? " at the end" : " at " + std::string(rest_)));
    }

    std::string_view& rest_;
};

}  // namespace

Formula takeExpression(std::string_view& text) {
    return Parser(text).expressionUpTo("}");
}

}  // namespace kovira::sample
