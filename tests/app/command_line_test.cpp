/*
 * Runs the built programs as separate processes and judges them by exit code, output and the files
 * they leave. Most tests open a page off screen with scripted steps, which makes the program write
 * a report, and then look into that report through the fixture's helpers. The helpers read the
 * file anew at each call, so they tell of the latest run that wrote it. The tests expect exit code
 * 2 for refused arguments or settings, and 1 when a step finds nothing or a page raises an error.
 */
#include <QImage>
#include <algorithm>

#include "app/program_test.h"
#include "host/value/json.h"

namespace kovira {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// `PROBE` is the program with the pages of tests/probe, `KOVIRA` the one with the app's.
class CommandLine : public ProgramTest {
protected:
    /// Opens a page of the probe off screen.
    Result open(const std::string& target, const Arguments& steps = {}, Arguments arguments = {}) {
        // The target goes last, after options and steps. `open("Facts", {"back"}, {"--input",
        // "{}"})` runs: open --report report.json --input {} --step back Facts.
        arguments.insert(arguments.begin(), {"open", "--report", "report.json"});
        for (const std::string& step : steps) {
            arguments.insert(arguments.end(), {"--step", step});
        }
        arguments.push_back(target);
        return run(PROBE, arguments);
    }

    // A report that cannot be parsed becomes an empty map, so a test fails on what it expected to
    // find there.
    Map report() const { return parseMap(read("report.json")).value_or(Map()); }

    // Turns each item into text, so that lists can be compared with plain strings.
    std::vector<std::string> reported(std::string_view list) const {
        std::vector<std::string> texts;
        for (const Value& value : report().array(list)) {
            texts.push_back(value.toText());
        }
        return texts;
    }

    // The facts are JSON within the page's first text. `at` throws if the page shows no text at
    // all, which fails the test instead of reading past the end.
    Map shownFacts() const { return parseMap(reported("texts").at(0)).value_or(Map()); }

    /// What the page of a route says it has been given.
    Map factsOf(const std::string& route, const Arguments& arguments = {}) {
        const Result result = open(route, {}, arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return shownFacts();
    }

    // What a refusal owes the user: exit code 2, nothing on standard output, and a single line on
    // standard error that names the program and the trouble. Counting line breaks catches a
    // complaint that repeats raw input with a break in it.
    static void expectRefusal(const Result& result, const std::string& complaint) {
        EXPECT_EQ(result.exitCode, 2) << complaint;
        EXPECT_EQ(result.out, "");
        EXPECT_THAT(result.err, AllOf(StartsWith("kovira: "), HasSubstr(complaint)));
        EXPECT_EQ(std::ranges::count(result.err, '\n'), 1) << result.err;
    }
};

// Compares the whole output, so another entry with a URL, or another order, must be entered here
// too.
TEST_F(CommandLine, ListsTheEntriesThatHaveAUrl) {
    const Result result = run(PROBE, {"list"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "probe/controlsNuv\nprobe/rowsNuv\nfriendlist/indexNuv\nLogin/guideIndexNuv\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(CommandLine, Helps) {
    const Result general = run(KOVIRA, {"--help"});
    EXPECT_EQ(general.exitCode, 0);
    EXPECT_THAT(general.out, AllOf(HasSubstr("list"), HasSubstr("open")));
    EXPECT_THAT(run(KOVIRA, {"open", "--help"}).out, AllOf(HasSubstr("--screenshot"), HasSubstr("hold:TEXT")));
}

TEST_F(CommandLine, RefusesBadArgumentsInOneLine) {
    // The target "probe/no\nsuch" holds a real line break, while the raw string beside it expects
    // a backslash and an n, so the program must escape what it quotes. `/dev/full` can be opened
    // but refuses each write, which tests the failure that comes after opening.
    const std::vector<std::pair<Arguments, std::string>> cases{
        {{"lsit"}, "lsit"},
        {{"open"}, "TARGET"},
        {{"open", "probe/no\nsuch"}, R"(unknown entry or route "probe/no\nsuch")"},
        {{"open", "Facts", "--platform", "dos"}, "--platform"},
        {{"open", "Facts", "--input", "{"}, "not valid JSON"},
        {{"open", "Facts", "--input", "[1]"}, "must be a JSON object"},
        {{"open", "Facts", "--api-host", "http://api.kovira.example"}, "HTTPS"},
        {{"open", "Facts", "--step", "tap"}, "bad step"},
        {{"open", "Facts", "--step", "scroll:12px"}, "number"},
        {{"open", "Facts", "--step", "wait:-1"}, "number"},
        {{"open", "Facts", "--step", "wait:inf"}, "number"},
        {{"open", "Facts", "--settings", "absent.json"}, "absent.json"},
        {{"open", "Facts", "--report", "absent/report.json"}, "cannot write"},
        {{"open", "Facts", "--screenshot", "/dev/full"}, "cannot write"},
        {{}, "--screenshot"},
    };
    for (const auto& [arguments, complaint] : cases) {
        expectRefusal(run(PROBE, arguments), complaint);
    }
}

// The whole report is compared, so a field that is added, lost or renamed fails here, as does any
// unexpected toast, route or error.
TEST_F(CommandLine, ReportsWhatThePageDid) {
    const Result result = open("probe/controlsNuv", {"tap:tell", "back", "tap:load"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out + result.err, "");
    EXPECT_EQ(report(), parseMap(R"({
        "closed": false,
        "loading": true,
        "texts": ["tell", "a:b c", "later", "load", "sign out", "raise"],
        "toasts": ["done"],
        "events": [{"name": "PING", "envelope": {"n": 1}}],
        "routes": [{"pageName": "SingleChatPage", "param": {"n": 3}}],
        "analytics": [{"name": "told", "fields": {"n": 2}}],
        "errors": []
    })"));
}

// "hold:a:b c" must find the text "a:b c", so a step is split at its first colon and later ones
// belong to the text. Typing twice sends just the second text, so typing replaces what was there.
TEST_F(CommandLine, HoldsTypesAndWaits) {
    open("probe/controlsNuv", {"tap:later", "hold:a:b c", "type:旧", "type:你好", "return", "wait:60"});
    EXPECT_THAT(reported("toasts"), ElementsAre("held", "sent 你好", "due"));
}

// After the scroll the first reported text is row 11: rows above the visible part are left out of
// the report. A negative amount at the top pulls the page down, which this page answers by
// closing.
TEST_F(CommandLine, ScrollsDownAndPullsBeyondTheTop) {
    open("probe/rowsNuv", {"scroll:1010"});
    EXPECT_EQ(reported("texts").at(0), "row 11");
    EXPECT_EQ(report().get("closed"), false);

    open("probe/rowsNuv", {"scroll:-400"});
    EXPECT_EQ(report().get("closed"), true);
}

// Steps count from 1, so the missing "nowhere" is step 2. The toasts show that the third step did
// not run, for "tap:tell" would have added "done".
TEST_F(CommandLine, StopsAtAStepThatFindsNothingAndStillReports) {
    const Result result = open("probe/controlsNuv", {"hold:a:b c", "tap:nowhere", "tap:tell"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "kovira: step 2 found nothing: \"tap:nowhere\"\n");
    EXPECT_THAT(reported("toasts"), ElementsAre("held"));
}

// The "back" after the error still closes the page, so the run goes on, but the exit code keeps
// the failure.
TEST_F(CommandLine, GoesOnAfterAPageRaisedAndFailsInTheEnd) {
    const Result result = open("probe/controlsNuv", {"tap:raise", "back"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err, HasSubstr("out of order"));
    EXPECT_THAT(reported("errors"), ElementsAre(HasSubstr("out of order")));
    EXPECT_EQ(report().get("closed"), true);
}

TEST_F(CommandLine, ARouteGetsItsEntrysSampleInputUnlessOneIsGiven) {
    const Map sample = factsOf("Facts");
    EXPECT_FALSE(sample.map("extraInitMap").empty());
    EXPECT_EQ(sample.text("user"), "林小满");

    // The given input replaces the sample as a whole. It names `urlParams` alone, and
    // `extraInitMap`, which the sample fills, is now empty.
    const Map given = factsOf("Facts", {"--input", R"({"urlParams": {"id": "7"}})"});
    EXPECT_EQ(given.map("urlParams"), (Map{{"id", "7"}}));
    EXPECT_EQ(given.map("extraInitMap"), Map());
}

TEST_F(CommandLine, SettingsReachThePagesAndOptionsHoldOverThem) {
    write("phone.json", R"({"platform": "android", "brand": "HUAWEI", "screen": {"width": 360},
                            "apiHost": "https://api.test/", "pageHost": "https://pages.test", "imageHost": null,
                            "configGroups": {"82": {"publish_school_guide_title": "Hi"}}})");
    // The file tries several rules at once: the slash at the end of `apiHost` is dropped, a null
    // `imageHost` leaves the local server in place, and a group's title is replaced while its
    // description, which the file does not give, remains.
    const Map set = factsOf("Hidden", {"--settings", "phone.json"});
    EXPECT_EQ(set.get("isIOS"), false);
    EXPECT_EQ(set.text("brand"), "HUAWEI");
    EXPECT_EQ(set.number("width"), 360);
    EXPECT_EQ(set.text("apiHost"), "https://api.test");
    EXPECT_EQ(set.text("pageHost"), "https://pages.test");
    EXPECT_THAT(set.text("imageHost"), StartsWith("http://127.0.0.1:"));
    EXPECT_EQ(set.map("group82").text("publish_school_guide_title"), "Hi");
    EXPECT_TRUE(set.map("group82").has("publish_school_guide_desc"));

    // The same file again, with options that contradict it. Plain HTTP is accepted here because
    // the host is the local machine, unlike the remote one refused above.
    const Map overridden =
        factsOf("Hidden", {"--settings", "phone.json", "--platform", "ios", "--api-host", "http://localhost:9"});
    EXPECT_EQ(overridden.get("isIOS"), true);
    EXPECT_EQ(overridden.text("apiHost"), "http://localhost:9");
}

// The long wait lets the unanswered operation time out, and the tap then tries it again. The
// setting holds back one answer, so the second try succeeds. This needs the app's own pages and so
// calls `run`, as `open` starts the probe.
TEST_F(CommandLine, AnOperationThatIsUnansweredOnceTimesOutAndThenWorks) {
    write("silent.json", R"({"unansweredOnce": ["KVPropsHelper.addMask"]})");
    const Result result =
        run(KOVIRA, {"open", "activityprops/indexNuv", "--settings", "silent.json", "--report", "report.json",
                     "--input", R"({"extraInitMap": {"pageIndex": "merge", "pageData": {"feedId": "f1"}}})", "--step",
                     "wait:120", "--step", "tap:重新施法", "--step", "wait:2"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(reported("texts"), Contains("本条Kovira已被施法"));
}

// The program starts without arguments and finds the file in its place below the home folder; each
// case overwrites the one before. The large text is 1,048,576 spaces and "{}", two bytes over the
// limit and otherwise valid, so its size is the sole reason to refuse it. The widths and heights
// lie just below their lower bounds.
TEST_F(CommandLine, RefusesABadSettingsFileInOneLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{", "not a valid JSON object"},
        {std::string(1 << 20, ' ') + "{}", "too large, over 1 MiB"},
        {R"({"apihost": "https://api.test"})", R"(unknown setting "apihost")"},
        {R"({"apiHost": "http://api.test"})", "apiHost must be an HTTPS address"},
        {R"({"imageHost": "file:///etc"})", "imageHost must be"},
        {R"({"brand": 7})", "brand must be a text, not 7"},
        {R"({"screen": {"width": "390"}})", "screen.width must be a number"},
        {R"({"screen": {"width": 319.5}})", "screen.width must be a number from 320 to 4096, not 319.5"},
        {R"({"screen": {"height": 239}})", "screen.height must be a number from 240 to 4096, not 239"},
        {R"({"screen": {"depth": 390}})", R"(unknown setting "screen.depth")"},
        {R"({"configGroups": {"beta": {}}})", "a group's number"},
        {R"({"configGroups": {"67": {"Intranet_environment": 1}}})", "configGroups.67.Intranet_environment"},
        {R"({"unansweredOnce": "KVPropsHelper.addMask"})", "unansweredOnce must be a list"},
        {R"({"unansweredOnce": ["addMask"]})", R"(must be a native operation, not "addMask")"},
    };
    for (const auto& [text, complaint] : cases) {
        write(".config/kovira/settings.json", text);
        expectRefusal(run(KOVIRA, {}), complaint);
    }
}

// The file asks for Android, yet the page sees iOS, so the file was not read. The missing folder
// shows that the run stored nothing there either.
TEST_F(CommandLine, OffScreenItKeepsAwayFromTheUsersSettingsAndStores) {
    write(".config/kovira/settings.json", R"({"platform": "android"})");
    EXPECT_EQ(factsOf("Facts").get("isIOS"), true);
    EXPECT_FALSE(std::filesystem::exists(pathOf(".local/share/kovira")));
}

// The first run shows that "back" does not close the home page. In the second, a page opened from
// the menu gets its sample input, and the report counts no route for it.
TEST_F(CommandLine, TheHomeMenuOpensAnEntryWithItsSampleInput) {
    open("KVHomeMainPage", {"back"});
    EXPECT_EQ(report().get("closed"), false);
    for (const char* text : {"朋友与好友申请", "登录与注册", "Hidden", "probe/hidden"}) {
        EXPECT_THAT(reported("texts"), Contains(text));
    }

    open("KVHomeMainPage", {"tap:登录与注册", "tap:Facts"});
    EXPECT_FALSE(shownFacts().map("extraInitMap").empty());
    EXPECT_EQ(report().array("routes"), Array());
}

// `closed` speaks of the page opened first, which signing out has closed. That the last screen
// holds "Kovira" and no "enter" shows that the second "back" left the home page in place.
TEST_F(CommandLine, BackLeavesNeitherTheLaunchScreenNorTheHomeThatReplacesIt) {
    EXPECT_EQ(open("probe/controlsNuv", {"tap:sign out", "back", "tap:enter", "back"}).exitCode, 0);
    EXPECT_EQ(report().get("closed"), true);
    EXPECT_THAT(reported("texts"), AllOf(Contains("Kovira"), Not(Contains("enter"))));
}

TEST_F(CommandLine, TheRealProgramTakesAScreenshotInSilence) {
    const Result result = run(KOVIRA, {"open", "KVHomeMainPage", "--screenshot", "home.png"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out + result.err, "");
    // A picture that cannot be loaded has an empty size, so the size check also proves that the
    // file is a readable image. The pixel near the left edge shows that the background was
    // painted.
    const QImage picture(QString::fromStdString(pathOf("home.png")));
    EXPECT_EQ(picture.size(), QSize(780, 1688));
    EXPECT_EQ(picture.pixelColor(4, 800), QColor(20, 20, 20));
}

}  // namespace
}  // namespace kovira
