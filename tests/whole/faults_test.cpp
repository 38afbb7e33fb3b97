// Every entry, on both platforms, against a server that misbehaves in every way, and a user who taps at random.

#include <algorithm>
#include <random>
#include <regex>

#include "pages/bundles.h"
#include "sample/media.h"
#include "sample/pictures.h"
#include "support/page_test.h"
#include "whole/every_entry.h"

namespace kovira {
namespace {

using desktop::Sighting;

constexpr int RANDOM_STEPS = 24;
/// Longer than any page's time-out.
constexpr double ALL_TIMERS_SECONDS = 125;

enum class Damage { Missing, WrongType, Extreme };

// Text turns into 7 and anything else into "7" for a wrong type. For an extreme, parity decides:
// "Lumo" (4 bytes) becomes empty, a text of 5 bytes becomes 300 letters, 0 becomes INT64_MAX and 3
// becomes INT64_MIN. A map or array has no extreme and comes back whole.
Value damagedLeaf(const Value& value, Damage damage) {
    if (damage == Damage::Missing) return {};
    if (damage == Damage::WrongType) return value.asText() ? Value(7) : Value("7");
    if (const auto text = value.asText()) return text->size() % 2 == 0 ? "" : std::string(300, 'W');
    if (const auto number = value.asInteger()) return *number % 2 == 0 ? INT64_MAX : INT64_MIN;
    return value;
}

/// A copy of the value in which about one field in three, at any depth, is damaged.
Value damaged(const Value& value, Damage damage, std::mt19937& random) {
    // A map or array is itself hit only one time in eight, since damage there hides all the fields
    // below it; otherwise the walk goes down into it. The outermost value is never hit, so a map
    // always comes back as a map.
    const auto damagedField = [&](const Value& field) {
        const bool isContainer = field.asMap() || field.asArray();
        return random() % (isContainer ? 8 : 3) == 0 ? damagedLeaf(field, damage) : damaged(field, damage, random);
    };
    if (const auto map = value.asMap()) {
        Map copy;
        for (const auto& [key, field] : *map) {
            copy.put(key, damagedField(field));
        }
        return copy;
    }
    if (const auto array = value.asArray()) {
        Array copy;
        for (const Value& element : *array) {
            copy.add(damagedField(element));
        }
        return copy;
    }
    return value;
}

// Each test hands a story to `onBothPlatforms`, which sets up the phone, runs the story and checks
// the aftermath. Scripts and distortions belong inside the story, because the fresh start before
// it wipes them.
class EveryEntry : public PageTest, public testing::WithParamInterface<std::string> {
protected:
    /// Plays the story on each platform. Whatever it did, the app must come to rest unharmed.
    void onBothPlatforms(const std::function<void()>& story) {
        for (const Platform platform : PLATFORMS) {
            SCOPED_TRACE(platform == Platform::IOS ? "on iOS" : "on Android");
            // The journal starts empty here too, so a login on the first platform does not excuse
            // the second. `random_` is not reseeded, so the second platform gets other steps than
            // the first.
            startOn(platform);
            // Held weakly, so that the test does not itself keep the window alive and miss its
            // closing.
            const std::weak_ptr<Window> beneath = shell().windows().front();
            story();
            wait(ALL_TIMERS_SECONDS);

            EXPECT_THAT(journal.errors, IsEmpty());
            EXPECT_FALSE(isLoading());
            EXPECT_TRUE(hasSignedInOrOut() || !beneath.expired()) << "the page beneath was closed";
            // The first wait lets every timer run out. Any request in the second 125 seconds
            // therefore comes from a page that keeps asking unprompted.
            const std::size_t requestCount = server.requests().size();
            wait(ALL_TIMERS_SECONDS);
            EXPECT_EQ(server.requests().size(), requestCount) << "requests go on by themselves";
        }
    }

    void openAndFumble(const PageInput& input) {
        open(GetParam(), input);
        fumbleOn(input);
    }

    /// Takes random steps, and opens the entry again whenever one of them has closed it.
    void fumbleOn(const PageInput& input) {
        for (int step = 0; step < RANDOM_STEPS && !hasSignedInOrOut(); ++step) {
            // One window means that only the page beneath is left. This also opens the entry the
            // first time when the caller has not done so.
            if (shell().windows().size() == 1) open(GetParam(), input);
            shell().returnToApp();
            fumble();
        }
    }

    PageInput sampleInput() { return inputFrom(server.sample().inputOf(GetParam())); }

    void damageRepliesAndInput(Damage damage) {
        // Only "data" is damaged; the code still says success, so the page goes on to read the
        // fields. Each reply draws afresh from `random_`, so the same path can come back damaged
        // in different ways.
        server.distort([this, damage](const Map& envelope) {
            return envelope.clone().put("data", damaged(envelope.get("data"), damage, random_));
        });
        openAndFumble(inputFrom(*damaged(server.sample().inputOf(GetParam()), damage, random_).asMap()));
    }

    void expectNoSuccessToast() {
        // Copying needs no server.
        static const std::regex success("^(?!.*复制).*(成功|已发送|已举报|已提醒|已删除|已保存|已开启)");
        for (const std::string& toast : toasts()) {
            EXPECT_FALSE(std::regex_search(toast, success)) << toast;
        }
    }

    /// All that the pages asked for is there.
    void expectNothingDangles() {
        for (const ScriptedServer::Request& request : server.requests()) {
            EXPECT_TRUE(server.sample().knows(request.path)) << request.path;
        }
        for (const std::string& path : server.fetched()) {
            // Fetched paths may lack the leading slash when the page named a bundled picture, so
            // both spellings are tried.
            EXPECT_TRUE(sample::hasPicture("/" + path) || sample::hasPicture(path) || sample::findMedia(path) ||
                        path.ends_with(".mp4"))
                << path;
        }
        const Catalogue catalogue(compiledBundles());
        for (const Route& route : journal.routes) {
            EXPECT_TRUE(catalogue.resolve(route) || std::ranges::count(desktop::StandIns::routeNames(), route.pageName))
                << route.toText();
        }
    }

    /// Either takes the user to the start of the app, and rightly closes every page.
    bool hasSignedInOrOut() {
        // True from the first such event until the next fresh start. It ends the fumbling and
        // lifts the check on the page beneath.
        return !opened(desktop::StandIns::HOME_ROUTE).empty() ||
               std::ranges::any_of(journal.nativeCalls, [](const auto& call) {
                   return call.operation.starts_with("KVLoginManager.") ||
                          call.operation == "KVBaseUtility.logoutAction";
               });
    }

private:
    static PageInput inputFrom(const Map& extraMap) {
        return {extraMap.map("urlParams"), extraMap.map("extraInitMap")};
    }

    void fumble() {
        const std::vector<Sighting> inView = driver().sightings();
        // An opaque window with bundle id 0 is taken for a native page, which offers nothing to
        // fumble with, so the only step there is back. Returning on an empty view also keeps the
        // modulo below from dividing by zero.
        const bool isNativePage = shell().windows().back()->bundleId() == 0 && shell().windows().back()->isOpaque();
        if (inView.empty() || isNativePage) return back();

        const Point place = inView[random_() % inView.size()].box.center();
        // Values 6 to 11 fall to the default, so half of the steps are taps. The drag of -300
        // pulls the list down, as `pullDown(300)` does, while the scroll of 900 moves on through
        // the content.
        switch (random_() % 12) {
            case 0: return back();
            case 1: return driver().holdAt(place);
            case 2: return wait(4);
            case 3: driver().scroll(900); return;
            case 4: driver().drag(-300); return;
            case 5:
                driver().type("13800138000");
                driver().pressReturn();
                return;
            default: return tapAt(place);
        }
    }

    /// The same steps at every run, unless --gtest_random_seed asks for others.
    std::mt19937 random_{static_cast<unsigned>(GTEST_FLAG_GET(random_seed))};
};

TEST_P(EveryEntry, WithItsSampleReplies) {
    onBothPlatforms([this] {
        openAndFumble(sampleInput());
        expectNothingDangles();
    });
}

TEST_P(EveryEntry, WithNoInput) {
    onBothPlatforms([this] { openAndFumble({}); });
}

TEST_P(EveryEntry, WhenRefusedOrUnanswered) {
    // Two kinds of failure, two moments and two platforms make eight runs for each entry.
    for (const std::optional<Map>& answer : {std::optional(refusal(500, "服务器开小差了")), std::optional<Map>()}) {
        // From the start, and then only once the page has what it opens with.
        for (const bool opensWell : {false, true}) {
            onBothPlatforms([&] {
                if (opensWell) open(GetParam());
                // When the page is not to open well, this comes before any open, and `fumbleOn`
                // then opens the entry against the failing server.
                server.distort([&](const Map&) { return answer; });
                fumbleOn(sampleInput());
                expectNoSuccessToast();
            });
        }
    }
}

TEST_P(EveryEntry, WithDamagedFields) {
    onBothPlatforms([this] {
        // First a success whose data is an empty map, so that every field is absent at once; the
        // loop below then damages fields here and there.
        server.distort([](const Map&) { return ok(); });
        openAndFumble(sampleInput());
    });
    for (const Damage damage : {Damage::Missing, Damage::WrongType, Damage::Extreme}) {
        onBothPlatforms([&] { damageRepliesAndInput(damage); });
    }
}

TEST_P(EveryEntry, ClosedWhileItsRequestsAreOut) {
    for (const bool opensWell : {false, true}) {
        onBothPlatforms([&] {
            // Held before the open, the entry is closed while still waiting for its first replies.
            // In the other round it opens normally, and the requests made by the random steps are
            // the ones left out.
            if (!opensWell) server.holdAll();
            open(GetParam());
            server.holdAll();
            if (opensWell) fumbleOn(sampleInput());
            // Closes from the top down and stops at the page beneath, which must survive.
            while (!hasSignedInOrOut() && shell().windows().size() > 1) {
                shell().close(*shell().windows().back());
                settle();
            }
            // The replies now reach pages that are gone. The wait in `onBothPlatforms` lets them
            // arrive, and an exception they cause shows up in the journal.
            server.releaseAll();
        });
    }
}

// GoogleTest allows only letters, digits and underscores in these names, hence the renaming of the
// slash.
INSTANTIATE_TEST_SUITE_P(All, EveryEntry, testing::ValuesIn(allEntries()), entryTestName);

}  // namespace
}  // namespace kovira
