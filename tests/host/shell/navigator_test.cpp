#include "host/shell/shell_fixture.h"

namespace kovira {
namespace {

using Navigation = ShellTest;

TEST_F(Navigation, OnlyAFullPageMakesThoseBeneathDisappear) {
    open("home");
    shell->present("sheet", Presentation::sheet(), {});
    shell->present("dialog", Presentation::dialog(), {});
    EXPECT_EQ(heard(), Log{});
    EXPECT_EQ(shell->visibleWindows().size(), 3U);

    shell->open({"Next"});
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(heard(), (Log{"home disappears", "next appears"}));
    EXPECT_EQ(shell->visibleWindows().size(), 1U);
}

TEST_F(Navigation, ThePageBeneathHearsNothingWhenOnePageReplacesAnother) {
    const std::vector<std::function<void(Context&)>> ways = {
        [](Context& page) { page.navigator().openAndClose({"Next"}); },
        [](Context& page) {
            page.navigator().close();
            page.navigator().open({"Next"});
        },
        [](Context& page) {
            page.window().onDestroy([&page] { page.navigator().openAndClose({"Next"}); });
            page.navigator().close();
        },
    };
    for (const auto& replace : ways) {
        start(Platform::IOS);
        open("home");
        replace(open("page"));
        EXPECT_EQ(heard(), (Log{"page disappears", "page destroyed", "next appears"}));
        EXPECT_EQ(shell->windows().size(), 2U);
    }
}

TEST_F(Navigation, AMalformedRouteOpensNothingButStillCloses) {
    for (const char* description : {"", "{", "[1]", R"({"param":{}})", R"({"pageName":3})"}) {
        open("page").navigator().openAndClose(Route::parse(description));
        EXPECT_EQ(heard(), (Log{"page disappears", "page destroyed"})) << description;
    }
    EXPECT_EQ(outside.routes, Log{});
    EXPECT_EQ(outside.nativeRoutes, Log{});
}

TEST_F(Navigation, ARouteFromTheServerIsReadWhole) {
    const std::pair<const char*, Route> cases[] = {
        {R"({"pageName":"Next","param":{"a":1}})", {"Next", {{"a", 1}}}},
        {R"({"pageName":"Next","param":"{\"a\":1}"})", {"Next", {{"a", 1}}}},
        {R"({"pageName":"Next","param":"not a map","showType":"present","extra":{"b":2}})",
         {"Next", {}, {{"showType", "present"}, {"extra", Map{{"b", 2}}}}}},
        {R"({"pageName":"Next"})", {"Next"}},
    };
    for (const auto& [text, expected] : cases) {
        const Route route = Route::parse(text);
        EXPECT_EQ(route.pageName, expected.pageName) << text;
        EXPECT_EQ(route.param, expected.param) << text;
        EXPECT_EQ(route.rest, expected.rest) << text;
        EXPECT_EQ(Route::parse(route.toText()).rest, expected.rest) << text;
    }
}

TEST_F(Navigation, RoutesThatNoBundleServesGoToTheNativeApp) {
    shell->open({"Camera"});
    shell->open({"Next"});
    shell->open({Route::BUNDLE_PAGE, {{"url", "https://pages.example/unknown/v-/1.x/sources/indexNuv.zyl"}}});

    EXPECT_EQ(outside.routes, (Log{"Camera", "Next", Route::BUNDLE_PAGE}));
    EXPECT_EQ(outside.nativeRoutes, (Log{"Camera", Route::BUNDLE_PAGE}));
}

TEST_F(Navigation, ThePageGetsTheInputAsItWasWhenAskedFor) {
    Map attached{{"id", "asked"}};
    open("page").navigator().open({"Next", {{"extraInitMap", attached}}});
    attached.put("id", "changed");
    heard();

    EXPECT_EQ(shell->windows().back()->extraInitMap(), (Map{{"id", "asked"}}));
}

TEST_F(Navigation, ACardGetsItsInputPushedAfterItsEntry) {
    const auto card = [this](Context& page) {
        page.window().onUpdateView([this](const Map& data) { log.push_back(data.text("title")); });
    };
    start(Platform::IOS, {{"banner", 1, "1.0.0", {{"index", "", card, Presentation::card()}}}});
    shell->openEntry("banner/index", {.extraInitMap = {{"title", "hello"}}});
    shell->openEntry("banner/index", {});

    EXPECT_EQ(heard(), Log{"hello"}) << "a card opened without data got a push";
}

TEST_F(Navigation, ASheetClosesWhenItsIndicatorIsPulledFarEnough) {
    const PageWindow& sheet = open("sheet", Presentation::sheet(300).withIndicator()).window();
    const auto pull = [&](double from, double by) {
        const double top = shell->screen().height - 300;
        shell->press({200, top + from});
        shell->release({200, top + from + by});
    };
    pull(10, 30);
    pull(100, 150);
    EXPECT_FALSE(sheet.isClosed());
    pull(10, 150);
    EXPECT_THAT(heard(), testing::Contains("sheet destroyed"));
}

TEST_F(Navigation, BackAndATapBesideASheetCloseItUnlessThePageForbids) {
    open("home").window().add(View().fillParent().onTap(note("home tapped")));
    Context& sheet = open("sheet", Presentation::sheet(300));
    sheet.window().setBackKeyEnabled(false);
    shell->back();
    tap({10, 100});
    EXPECT_EQ(heard(), Log{});

    sheet.window().setBackKeyEnabled(true);
    tap({10, 600});
    EXPECT_EQ(heard(), Log{});
    tap({10, 100});
    EXPECT_EQ(heard(), (Log{"sheet disappears", "sheet destroyed"}));

    shell->back();
    EXPECT_EQ(heard(), (Log{"home disappears", "home destroyed"}));
}

}  // namespace
}  // namespace kovira
