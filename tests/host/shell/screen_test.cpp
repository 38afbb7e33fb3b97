#include "host/shell/shell_fixture.h"
#include "host/view/node.h"

namespace kovira {
namespace {

using Screen = ShellTest;

/// Asks for another layout from within each of its next so many.
struct Restless : Node {
    void arrangeContent(const Rect&) override {
        if (wishes == 0) return;
        --wishes;
        invalidateLayout();
    }

    int wishes = 0;
};

TEST_F(Screen, WindowsStandAsTheirPresentationSays) {
    struct Case {
        Presentation presentation;
        Rect frame;
        Insets safeArea;
    };
    const std::vector<Case> cases = {
        {Presentation::page(), {0, 0, 390, 844}, {.top = 47, .bottom = 34}},
        {Presentation::sheet(300), {0, 544, 390, 300}, {.bottom = 34}},
        {Presentation::sheet(), {0, 57, 390, 787}, {.bottom = 34}},
        {Presentation::sheet(5000), {0, 57, 390, 787}, {.bottom = 34}},
    };
    for (const Case& each : cases) {
        const auto window = shell->present("window", each.presentation, {}).lock();
        EXPECT_EQ(window->frame(), each.frame);
        EXPECT_EQ(window->safeArea(), each.safeArea);
    }
}

TEST_F(Screen, ATouchGoesToTheOverlayOrTheTopWindowInItsOwnCoordinates) {
    open("sheet", Presentation::sheet(300)).window().add(View().size(50, 50).onTap(note("button")));
    const Point button{10, 554};
    tap(button);
    EXPECT_EQ(heard(), Log{"button"});

    open("dialog", Presentation::dialog());
    tap(button);
    EXPECT_EQ(heard(), Log{});

    shell->overlay().add(View().fillParent().onTap(note("overlay")));
    tap(button);
    EXPECT_EQ(heard(), Log{"overlay"});
}

TEST_F(Screen, NothingReachesAPageThatIsBlockedOrClosing) {
    Context& page = open("page");
    page.window().add(View().fillParent().onTap(note("tap")).onLongPress(note("long press")));

    shell->press({10, 10});
    page.after(0.1, [this] { shell->setInputBlocked(true); });
    EXPECT_EQ(heard(1), Log{});
    shell->release({10, 10});
    tap({10, 10});
    shell->back();
    EXPECT_EQ(heard(), Log{});

    shell->setInputBlocked(false);
    page.navigator().close();
    tap({10, 10});
    EXPECT_EQ(heard(), (Log{"page disappears", "page destroyed"}));
}

TEST_F(Screen, AWindowIsLaidOutAfterAChangeOrOnceUncovered) {
    View view = View().size(10, 10);
    open("page").window().add(view);
    heard();
    EXPECT_EQ(view.laidOutSize().width, 10);

    open("cover");
    view.width(20);
    heard();
    EXPECT_EQ(view.laidOutSize().width, 10);

    shell->back();
    heard();
    EXPECT_EQ(view.laidOutSize().width, 20);
}

TEST_F(Screen, LayoutRepeatsUntilTheTreeIsAtRestButNotForEver) {
    const auto node = std::make_shared<Restless>();
    open("page");
    shell->windows().back()->surface().addChild(node);
    node->wishes = 3;
    shell->layOut();
    EXPECT_FALSE(node->needsLayout());

    node->wishes = 10'000;
    node->invalidateLayout();
    heard(1);
    EXPECT_GT(node->wishes, 0);
}

TEST_F(Screen, ResizingLaysOutAgainAndTellsEachOpenBundleOnAndroid) {
    for (const Platform platform : {Platform::IOS, Platform::Android}) {
        start(platform);
        shell->open({"Next"});
        Context& page = shell->open({"Next"}).lock()->context();
        const View view = View().fillParent();
        page.window().add(view);
        page.events().listen(ANDROID_CONFIG_CHANGE,
                             [this](const Map& envelope) { log.push_back(envelope.map("event_msg").text("bid")); });
        heard();

        shell->resize({700, 500});
        EXPECT_EQ(heard(), platform == Platform::Android ? Log{"7"} : Log{});
        EXPECT_EQ(view.laidOutSize(), (Size{700, 500}));
        EXPECT_EQ(page.device().screenWidth(0), 700);
    }
}

}  // namespace
}  // namespace kovira
