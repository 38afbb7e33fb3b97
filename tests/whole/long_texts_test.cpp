// Every entry on the narrowest phone, in each state that it opens in, with every text that it shows made long: the
// controls that the short texts left within reach stay there, and no text runs out of its card or under a system bar.

#include "whole/long_texts.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <utility>

#include "host/shell/window.h"
#include "host/view/label_node.h"
#include "host/view/scrollable.h"
#include "host/view/touch_tracker.h"
#include "host/view/view.h"
#include "pages/bundles.h"
#include "support/page_test.h"
#include "whole/every_entry.h"

namespace kovira {

namespace {

std::vector<Scene>& sceneStore() {
    static std::vector<Scene> store;
    return store;
}

}  // namespace

const std::vector<Scene>& scenes() {
    return sceneStore();
}

SceneList::SceneList(std::vector<Scene> scenes) {
    std::ranges::move(scenes, std::back_inserter(sceneStore()));
}

namespace {

using desktop::Sighting;

constexpr Size NARROWEST{320, 568};
constexpr int TIMES_LONGER = 20;
/// Wider than any line of the narrowest phone, in any font that a page uses.
constexpr std::size_t UNBROKEN_LETTERS = 80;
/// Long enough for the pages' animations and their first timers.
constexpr double OPENING_SECONDS = 4;
/// A view that takes taps across nearly the whole window is a ground, such as a dimming that closes, not a control.
constexpr double GROUND_SHARE = 0.9;
constexpr double SCROLL_STRIDE = 40;
constexpr int MOST_STRIDES = 300;
/// Layout is fractional; a text this far past an edge still lies within it.
constexpr double TOLERANCE = 0.5;

enum class Length { AsSampled, Repeated, UnbrokenWord };

/// A text that a person reads, and no page parses: not an id, an address, a route, a number or JSON. Every text that a
/// person reads in the samples has a letter beyond ASCII or a space.
bool isDisplayText(std::string_view text) {
    if (text.empty() || text.front() == '{' || text.front() == '[' || text.front() == '/') return false;
    if (text.find("://") != std::string_view::npos || text.find('=') != std::string_view::npos) return false;
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80 || c == ' '; });
}

std::string lengthened(const std::string& text, Length length) {
    if (length == Length::AsSampled || !isDisplayText(text)) return text;
    std::string longer;
    if (length == Length::Repeated) {
        for (int time = 0; time < TIMES_LONGER; ++time)
            longer += text;
    } else {
        // The text stays at the start, so that a control is still known by it.
        longer = text + std::string(UNBROKEN_LETTERS, 'W');
    }
    return longer;
}

Value lengthened(const Value& value, Length length) {
    if (const auto text = value.asText()) return lengthened(*text, length);
    if (const auto map = value.asMap()) {
        Map copy;
        for (const auto& [key, field] : *map) {
            copy.put(key, lengthened(field, length));
        }
        return copy;
    }
    if (const auto array = value.asArray()) {
        Array copy;
        for (const Value& element : *array) {
            copy.add(lengthened(element, length));
        }
        return copy;
    }
    return value;
}

Map lengthened(const Map& map, Length length) {
    return lengthened(Value(map), length).asMap().value_or(Map());
}

std::string shortened(const std::string& text) {
    const std::size_t cut = std::min<std::size_t>(text.size(), 24);
    std::size_t end = cut;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    std::string start = text.substr(0, end);
    std::ranges::replace(start, '\n', ' ');
    return start + (end < text.size() ? "…" : "");
}

/// The text with each run of digits as one '#': a number in a control may count what the long texts hold, as a
/// field's count of its characters does, so a control is not known by its numbers.
std::string withoutNumbers(const std::string& text) {
    std::string masked;
    for (const char c : text) {
        const bool isDigit = c >= '0' && c <= '9';
        if (!isDigit) {
            masked += c;
        } else if (masked.empty() || masked.back() != '#') {
            masked += '#';
        }
    }
    return masked;
}

bool holdsTheWordsOf(const std::string& longText, const std::string& name) {
    const std::string text = withoutNumbers(longText);
    std::istringstream words(withoutNumbers(name));
    std::size_t from = 0;
    for (std::string word; words >> word;) {
        const std::size_t at = text.find(word, from);
        if (at == std::string::npos) return false;
        from = at + word.size();
    }
    return true;
}

bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - TOLERANCE && inner.y >= outer.y - TOLERANCE &&
           inner.right() <= outer.right() + TOLERANCE && inner.bottom() <= outer.bottom() + TOLERANCE;
}

/// Where a list shows its cells, within where the lists around it show them: across the ways in which it does not
/// scroll, its frame; along those in which it does, anywhere, as its rows scroll out there.
Rect shownOf(Scrollable& list, const Rect& frame, const Rect& around) {
    constexpr double UNBOUNDED = 1e9;
    Rect shown = around.intersected(frame);
    if (list.scrollsAlong(Axis::Horizontal)) {
        shown.x = -UNBOUNDED;
        shown.width = 2 * UNBOUNDED;
    }
    if (list.scrollsAlong(Axis::Vertical)) {
        shown.y = -UNBOUNDED;
        shown.height = 2 * UNBOUNDED;
    }
    return shown;
}

class LongTexts : public PageTest, public testing::WithParamInterface<std::string> {
protected:
    /// How the entry opens; the texts that it is given are made long by the case.
    struct State {
        std::string name;
        Map urlParams;
        Map extraInitMap;
        std::vector<std::pair<std::string, Map>> replies;
        std::vector<std::pair<std::string, Outcome>> native;
        /// Makes something else of each of the sample's replies.
        ScriptedServer::Distortion distortion = [](const Map& envelope) { return envelope; };
    };

    /// Opens the state with the sample's texts, then with long ones, on both platforms.
    void expectEveryControlWithinReach(const State& state) {
        for (const Platform platform : PLATFORMS) {
            open(state, platform, Length::AsSampled);
            const std::vector<std::string> controls = controlsInReach();
            const std::vector<std::string> sampleFaults = textFaults();
            for (const Length length : {Length::Repeated, Length::UnbrokenWord}) {
                open(state, platform, length);
                std::vector<std::string> faults = textFaults();
                // What the sample's texts do already is the page's design, not a long text's doing.
                std::erase_if(faults,
                              [&](const std::string& fault) { return std::ranges::count(sampleFaults, fault); });
                for (const std::string& control : unreachable(controls)) {
                    faults.push_back("the control \"" + shortened(control) + "\" is out of reach");
                }
                if (faults.empty()) continue;
                std::ostringstream list;
                for (const std::string& fault : faults) {
                    list << "\n  " << fault;
                }
                ADD_FAILURE() << "LONGTEXT " << GetParam() << " " << (platform == Platform::IOS ? "iOS" : "Android")
                              << " " << state.name << " " << (length == Length::Repeated ? "repeated" : "unbroken word")
                              << list.str();
            }
        }
    }

    State sampleState(std::string name) {
        const PageInput sample = sampleInput();
        return {std::move(name), sample.urlParams, sample.extraInitMap, {}};
    }

    PageInput sampleInput() {
        const Map input = server.sample().inputOf(GetParam());
        return {input.map("urlParams"), input.map("extraInitMap")};
    }

private:
    void open(const State& state, Platform platform, Length length) {
        startOn(platform, NARROWEST);
        server.distort([&state, length](const Map& envelope) -> std::optional<Map> {
            const std::optional<Map> distorted = state.distortion(envelope);
            return distorted ? std::optional(lengthened(*distorted, length)) : std::nullopt;
        });
        for (const auto& [operation, outcome] : state.native) {
            native().behave(operation, outcome);
        }
        for (const auto& [path, envelope] : state.replies) {
            server.reply(path, lengthened(envelope, length));
        }
        PageTest::open(GetParam(), {lengthened(state.urlParams, length), lengthened(state.extraInitMap, length)});
        wait(OPENING_SECONDS);
    }

    /// The windows that the user sees: the top one, and the one beneath an alert.
    std::vector<const Window*> windowsInView() {
        std::vector<const Window*> windows;
        for (auto window = shell().windows().rbegin(); window != shell().windows().rend(); ++window) {
            windows.push_back(window->get());
            if ((*window)->name() != "KVAlert" && (*window)->name() != "Alert") break;
        }
        return windows;
    }

    /// Whether a tap in the middle of the sighting would do something: it is not covered, and what takes the tap is
    /// neither a mere swallower of taps nor the window's ground.
    bool isControlInReach(const Sighting& sighting) {
        if (sighting.kind == Sighting::Kind::Scroller || sighting.name.empty()) return false;
        const Point middle = sighting.box.center();
        if (!std::ranges::count(driver().find(sighting.name), middle)) return false;
        const Window* window = shell().windowAt(middle);
        if (!window) return false;
        Node* target = tapTargetAt(window->surface(), middle - window->frame().origin());
        if (!target) return false;
        const auto* handler = target->handlers().tap.target<void (*)()>();
        if (handler && *handler == &keepTapFromBeneath) return false;
        // What counts is the part in view: a row taller than the window, in a list, is no ground.
        const Rect frame = window->frame();
        const Point origin = target->toWindow({});
        const Rect inView = Rect{origin.x, origin.y, target->frame().width, target->frame().height}.intersected(
            {0, 0, frame.width, frame.height});
        return inView.width * inView.height < GROUND_SHARE * frame.width * frame.height;
    }

    std::vector<std::string> controlsInReach() {
        std::vector<std::string> names;
        for (const Sighting& sighting : driver().sightings()) {
            if (isControlInReach(sighting) && !std::ranges::count(names, sighting.name)) names.push_back(sighting.name);
        }
        return names;
    }

    /// The controls of which no namesake is in reach, nor comes into reach as any list in view scrolls up or down. A
    /// long text keeps each word of the short one, in order, so a control is known by it, numbers aside: also one that
    /// a page joins from several texts, such as a name and a school.
    std::vector<std::string> unreachable(std::vector<std::string> controls) {
        const auto strikeInReach = [&] {
            for (const Sighting& sighting : driver().sightings()) {
                if (!isControlInReach(sighting)) continue;
                std::erase_if(controls, [&](const std::string& name) { return holdsTheWordsOf(sighting.name, name); });
            }
        };
        strikeInReach();
        std::vector<std::shared_ptr<Node>> scrollers;
        for (const Sighting& sighting : driver().sightings()) {
            if (sighting.kind == Sighting::Kind::Scroller && sighting.node->scrollable()->scrollsAlong(Axis::Vertical))
                scrollers.push_back(sighting.node);
        }
        for (const auto& scroller : scrollers) {
            // A list may open at its end, such as one that puts older rows above, so it is run through both ways.
            for (const double stride : {-SCROLL_STRIDE, SCROLL_STRIDE})
                scrollThrough(*scroller, stride, controls, strikeInReach);
            settle();
            strikeInReach();
        }
        return controls;
    }

    /// Scrolls the list by strides until it reaches an end or every control is found.
    void scrollThrough(Node& scroller, double distance, const std::vector<std::string>& controls,
                       const std::function<void()>& strikeInReach) {
        std::vector<std::string> before;
        for (int stride = 0; stride < MOST_STRIDES && !controls.empty() && scroller.stage(); ++stride) {
            scroller.scrollable()->scrollBy(distance);
            shell().layOut();
            strikeInReach();
            // At the end of its content a stride changes nothing in view.
            std::vector<std::string> now;
            for (const Sighting& sighting : driver().sightings()) {
                std::ostringstream seen;
                const Point place = sighting.node->toWindow({});
                seen << sighting.name << place.x << ',' << place.y;
                now.push_back(seen.str());
            }
            if (now == before) break;
            before = std::move(now);
        }
    }

    /// The texts that run out of their card, off the screen or under a system bar. A text's card is the nearest view
    /// around it with a ground of its own, else the window; in a list, the cell or a view with a ground within it. A
    /// text in a list stays within the list across the way in which it scrolls; along it, rows scroll out of the list,
    /// off the screen and under the bars.
    std::vector<std::string> textFaults() {
        std::vector<std::string> faults;
        const Device& device = shell().device();
        const Rect screen{0, 0, device.screenWidth(NARROWEST.width), device.screenHeight(NARROWEST.height)};
        const Rect clearOfBars{0, device.statusBarHeight, screen.width,
                               screen.height - device.statusBarHeight - device.homeIndicatorHeight};
        /// Where the lists around the node in hand show it, if any is around it.
        std::optional<Rect> shown;
        const std::function<void(Node&, Point, const Rect&)> visit = [&](Node& node, Point origin, const Rect& card) {
            if (!node.isShown() || node.style().opacity <= 0) return;
            const Rect frame = node.frame().moved(origin);
            if (const auto* label = dynamic_cast<const LabelNode*>(&node);
                label && label->textLayout() && !label->text().empty() && !frame.empty()) {
                const std::string name = "the text \"" + shortened(label->text()) + "\"";
                if (!contains(card, frame)) faults.push_back(name + " runs out of its card");
                if (shown) {
                    if (!contains(*shown, frame)) faults.push_back(name + " runs out of its list");
                    return;
                }
                if (!contains(screen, frame)) faults.push_back(name + " runs off the screen");
                if (!contains(clearOfBars, frame) && frame.intersected(screen).height > 0 &&
                    (frame.y < clearOfBars.y - TOLERANCE || frame.bottom() > clearOfBars.bottom() + TOLERANCE))
                    faults.push_back(name + " runs under a system bar");
                return;
            }
            if (Scrollable* list = node.scrollable()) {
                // Each of its children is a cell, the card of what it holds.
                const std::optional<Rect> around = std::exchange(shown, shownOf(*list, frame, shown.value_or(screen)));
                for (const auto& cell : node.children()) {
                    visit(*cell, frame.origin(), cell->frame().moved(frame.origin()));
                }
                shown = around;
                return;
            }
            const Rect inner = node.style().background.alpha > 0 ? frame : card;
            for (const auto& child : node.children()) {
                visit(*child, frame.origin(), inner);
            }
        };
        for (const Window* window : windowsInView()) {
            visit(window->surface(), window->frame().origin(), window->frame());
        }
        return faults;
    }
};

TEST_P(LongTexts, WithTheSampleReplies) {
    expectEveryControlWithinReach(sampleState("sample"));
}

TEST_P(LongTexts, WithEmptyReplies) {
    State state = sampleState("empty");
    state.distortion = [](const Map&) { return ok(); };
    expectEveryControlWithinReach(state);
}

TEST_P(LongTexts, WhenRefusedOrUnanswered) {
    State refused = sampleState("refused");
    refused.distortion = [](const Map&) { return refusal(500, "服务器开小差了，请稍后再试"); };
    expectEveryControlWithinReach(refused);
    State unanswered = sampleState("unanswered");
    unanswered.distortion = [](const Map&) { return std::nullopt; };
    expectEveryControlWithinReach(unanswered);
}

TEST_P(LongTexts, InEachOfItsScenes) {
    for (const Scene& scene : scenes()) {
        if (scene.entry != GetParam()) continue;
        State state = sampleState(scene.name);
        state.urlParams = state.urlParams.clone().putAll(scene.urlParams);
        state.extraInitMap = state.extraInitMap.clone().putAll(scene.extraInitMap);
        state.replies = scene.replies;
        state.native = scene.native;
        expectEveryControlWithinReach(state);
    }
}

INSTANTIATE_TEST_SUITE_P(All, LongTexts, testing::ValuesIn(allEntries()), entryTestName);

}  // namespace
}  // namespace kovira
