/*
 * Checks how a catalogue turns a URL, a name or a route into a destination: which entry it is,
 * what input it gets and how it is presented. The tests share one catalogue whose two blocks have
 * the same folder, so entries must be found across both. `byUrl` goes through the bundle page
 * route with the URL as a parameter, while other tests call `find` or resolve a named route
 * directly.
 */
#include "host/shell/catalogue.h"

#include <gtest/gtest.h>

namespace kovira {
namespace {

using Kind = Presentation::Kind;

// The instance is built on the first call and is const, so no test can alter what the next one
// sees.
const Catalogue& catalogue() {
    static const Catalogue instance({
        {.folder = "speak",
         .entries = {{"deleteIndexNuv"},
                     {.module = "help", .presentation = Presentation::sheet(400)},
                     {.module = "alert", .presentation = Presentation::dialog()}},
         .routes = {{"Usual", "help"},
                    {"Flat", "help", PageInput::asUrlParams},
                    {"Init", "inner", PageInput::asInitMap}},
         .aliases = {"speakhistory"}},
        {.folder = "speak", .entries = {{"secondNuv"}, {.module = "inner", .hasUrl = false}}},
    });
    return instance;
}

std::optional<Destination> byUrl(const std::string& path, Map param = {}) {
    return catalogue().resolve({Route::BUNDLE_PAGE, param.put("url", "https://pages.example/project/" + path)});
}

TEST(Catalogue, AUrlSelectsAnEntryByFolderAndModule) {
    // The folder must come first in the path, by name or alias, and the module last. Versions, the
    // extension, query and fragment don't count, nor does a missing `Nuv`. `speak/inner` exists
    // but has `hasUrl` off, so a URL can't reach it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"speak/v-/1.x/sources/deleteIndexNuv.zyl?_bid=1", "speak/deleteIndexNuv"},
        {"speak/v-/9.x/sources/deleteIndex", "speak/deleteIndexNuv"},
        {"speak/deleteIndex.zyl#top", "speak/deleteIndexNuv"},
        {"speakhistory/v-/1.x/sources/secondNuv.zyl", "speak/secondNuv"},
        {"speak/v-/1.x/sources/inner.zyl", ""},
        {"other/v-/1.x/sources/speak/help.zyl", ""},
        {"other/v-/1.x/sources/x.zyl?next=/speak/help", ""},
        {"", ""},
    };
    for (const auto& [path, name] : cases) {
        // A URL that selects nothing is compared through the name of a default `Destination`.
        EXPECT_EQ(byUrl(path).value_or(Destination()).name, name) << path;
    }
    EXPECT_FALSE(catalogue().resolve({Route::BUNDLE_PAGE}));
}

TEST(Catalogue, FindsAnEntryByItsNameOrItsRoute) {
    EXPECT_EQ(catalogue().find("speak/inner").value().name, "speak/inner");
    // The route stands in the first block and its entry in the second.
    EXPECT_EQ(catalogue().find("Init").value().name, "speak/inner");
    EXPECT_FALSE(catalogue().find("speak"));
}

TEST(Catalogue, AUrlsQueryAndTheRoutesExtrasBecomeTheInput) {
    const Map param{{"extraInfo", Map{{"count", 2}}}, {"extraInitMapStr", R"({"id":"g1"})"}};
    const PageInput input = byUrl("speak/help?_bid=12&name=%E5%B0%8F%26a=b&flag", param).value().input;

    // The query is split before it is decoded, so the `%26` stays inside the value of `name`.
    // Query values are text, while `count` from `extraInfo` remains a number.
    EXPECT_EQ(input.urlParams, (Map{{"_bid", "12"}, {"name", "小&a=b"}, {"flag", ""}, {"count", 2}}));
    EXPECT_EQ(input.extraInitMap, (Map{{"id", "g1"}}));
}

TEST(Catalogue, ANamedRouteSaysWhereItsParametersGo) {
    const Map param{{"source", "feed"}, {"extraInfo", Map{{"a", 1}}}, {"extraInitMap", Map{{"b", 2}}}};
    const auto inputOf = [&](const char* name) { return catalogue().resolve({name, param}).value().input; };

    // Without a rule of its own, the route drops `source` and passes on just the two extras. The
    // other two routes put all parameters into one map, with the matching extra's keys added
    // beside them.
    EXPECT_EQ(inputOf("Usual").urlParams, (Map{{"a", 1}}));
    EXPECT_EQ(inputOf("Usual").extraInitMap, (Map{{"b", 2}}));
    EXPECT_EQ(inputOf("Flat").urlParams, param.clone().put("a", 1));
    EXPECT_EQ(inputOf("Init").extraInitMap, param.clone().put("b", 2));
}

TEST(Catalogue, PresentMakesASheet) {
    struct Case {
        const char* path;
        Map param;
        Presentation expected;
    };
    // `showType` must be `present` for the sheet parameters to count, so `pHeight` 100 changes
    // nothing for a push. Numbers may come as text, a height that is no number leaves the entry's
    // 400, and an entry that is a dialog remains one.
    const std::vector<Case> cases = {
        {"speak/second", {{"showType", "push"}, {"pHeight", 100}}, {Kind::Page}},
        {"speak/second", {{"showType", "present"}, {"pHeight", "248"}, {"pIndicator", "1"}}, {Kind::Sheet, 248, true}},
        {"speak/help", {{"showType", "present"}, {"pHeight", 250.5}, {"pIndicator", 0}}, {Kind::Sheet, 250.5}},
        {"speak/help", {{"showType", "present"}, {"pHeight", "tall"}}, {Kind::Sheet, 400}},
        {"speak/alert", {{"showType", "present"}}, {Kind::Dialog}},
    };
    for (const auto& [path, param, expected] : cases) {
        const Presentation found = byUrl(path, param).value().presentation;
        EXPECT_EQ(found.kind, expected.kind) << param;
        EXPECT_EQ(found.height, expected.height) << param;
        EXPECT_EQ(found.hasIndicator, expected.hasIndicator) << param;
    }
}

}  // namespace
}  // namespace kovira
