/*
 * Turns the text of a step into a function to be called later with a `Driver`. `actionFor` tells
 * the verb and checks its number while parsing, so a malformed step is refused before it can be
 * performed. The function holds its own copy of the value and so does not depend on the text it
 * came from.
 */
#include "app/step.h"

#include <charconv>
#include <cmath>

#include "app/bad_input.h"
#include "host/value/json.h"

namespace kovira::app {
namespace {

using desktop::Driver;
using Action = decltype(Step::perform);

/// Distances and times are gone through bit by bit, so one without a limit might never end.
constexpr int MAX_AMOUNT = 1'000'000;

// `from_chars` takes no leading plus, so it is removed: `+40` gives 40. `40px` is refused because
// reading stops before the end. An empty text does reach the end, but leaves the amount at NaN,
// which fails both comparisons.
double amountIn(std::string_view text, int least) {
    if (text.starts_with('+')) text.remove_prefix(1);
    const char* const end = text.data() + text.size();
    double amount = NAN;
    const bool isWhole = std::from_chars(text.data(), end, amount).ptr == end;
    if (isWhole && amount >= least && amount <= MAX_AMOUNT) return amount;
    throw BadInput("it takes a number from " + std::to_string(least) + " to " + std::to_string(MAX_AMOUNT));
}

Action scroll(double points) {
    // Only a finger can pull a list down beyond its top.
    return [points](Driver& driver) { return points < 0 ? driver.drag(points) : driver.scroll(points); };
}

Action wait(double seconds) {
    return [seconds](Driver& driver) {
        driver.wait(seconds);
        driver.settle();
        return Driver::Outcome::Done;
    };
}

Driver::Outcome back(Driver& driver) {
    driver.back();
    return Driver::Outcome::Done;
}

Action actionFor(const std::string& text) {
    if (text == "return") return &Driver::pressReturn;
    if (text == "back") return back;

    // Splits at the first colon only, so `tap:10:30` looks for `10:30`. Without a colon, `npos` +
    // 1 wraps to 0 and the verb is empty, which matches nothing below.
    const std::string verb = text.substr(0, text.find(':') + 1);
    const std::string value = text.substr(verb.size());
    if (verb == "tap:") return [value](Driver& driver) { return driver.tap(value); };
    if (verb == "hold:") return [value](Driver& driver) { return driver.hold(value); };
    if (verb == "type:") return [value](Driver& driver) { return driver.type(value); };
    if (verb == "scroll:") return scroll(amountIn(value, -MAX_AMOUNT));
    if (verb == "wait:") return wait(amountIn(value, 0));
    throw BadInput("the steps are tap:TEXT, hold:TEXT, type:TEXT, return, scroll:POINTS, wait:SECONDS and back");
}

}  // namespace

Step Step::parse(const std::string& text) {
    try {
        return {text, actionFor(text)};
    } catch (const BadInput& error) {
        throw BadInput("bad step " + toJson(text) + ": " + error.what());
    }
}

}  // namespace kovira::app
