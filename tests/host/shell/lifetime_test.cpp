#include <stdexcept>

#include "host/shell/http_client.h"
#include "host/shell/shell_fixture.h"
#include "host/view/node.h"

namespace kovira {
namespace {

using Lifetime = ShellTest;

/// A page object that tells when it is freed.
struct Mortal {
    explicit Mortal(std::function<void()> last = [] {}) : last_(std::move(last)) {}
    ~Mortal() { last_(); }

private:
    std::function<void()> last_;
};

TEST_F(Lifetime, ClosingWaitsForTheRunningCallbackAndHappensOnce) {
    open("home");
    Context& page = open("page");
    page.navigator().close();
    page.navigator().close();

    EXPECT_TRUE(page.window().isClosed());
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(heard(), (Log{"page disappears", "page destroyed", "home appears"}));
    EXPECT_EQ(shell->windows().size(), 1U);
}

TEST_F(Lifetime, ACoveredPageClosesItsOwnWindow) {
    Context& covered = open("covered");
    open("top");
    covered.navigator().close();

    EXPECT_EQ(heard(), Log{"covered destroyed"});
    EXPECT_EQ(shell->windows().back()->name(), "top");
}

TEST_F(Lifetime, APageThatClosesInItsEntryNeverAppearsButIsToldTheRest) {
    open("home");
    shell->present("brief", Presentation::page(), [this](Context& page) {
        page.window().onAppear(note("appears"));
        page.window().onDisappear(note("disappears"));
        page.window().onDestroy(note("destroyed"));
        page.navigator().close();
    });

    EXPECT_EQ(heard(), (Log{"disappears", "destroyed"}));
}

TEST_F(Lifetime, RepliesAndDelaysOutliveTheWindowAndThenTheObjectsGoYoungestFirst) {
    Context& page = open("page");
    page.make<Mortal>(note("older freed"));
    page.make<Mortal>(note("younger freed"));
    page.after(1, note("delay"));
    page.repeat(0.3, Timer::FOREVER, note("tick"));
    page.events().listen("NEWS", [this](const Map&) { log.push_back("news"); });
    page.window().onForeground(note("foreground"));
    HttpClient(page).post("/slow", {}, [this](const HttpResult&) { log.push_back("reply"); });
    page.navigator().close();
    heard();

    shell->postEvent("NEWS", {});
    shell->leaveApp();
    shell->returnToApp();
    EXPECT_EQ(heard(2), Log{"delay"});

    scheduler.post([this] { std::exchange(outside.requests, {}).front().completion("{}"); });
    EXPECT_EQ(heard(), (Log{"reply", "younger freed", "older freed"}));
}

TEST_F(Lifetime, TeardownBreaksCyclesThroughViewsThatHaveLeftOrCameLate) {
    const auto selfHolding = [] {
        View view;
        return view.onTap([view] {});
    };
    Context& page = open("page");
    std::vector<std::weak_ptr<Node>> nodes;
    // Enough of them for the roll to be pruned on the way.
    for (int count = 0; count < 600; ++count) {
        View view = count % 2 == 0 ? selfHolding() : View();
        page.window().add(view);
        view.removeFromParent();
        nodes.push_back(view.node().weak_from_this());
    }
    page.after(1, [&] {
        const View late = selfHolding();
        page.window().add(late);
        nodes.push_back(late.node().weak_from_this());
    });
    page.navigator().close();
    heard(1);

    EXPECT_THAT(nodes, testing::Each(testing::Truly([](const auto& node) { return node.expired(); })));
}

TEST_F(Lifetime, ViewsLeaveTheStageWithTheWindowThoughTheRuntimeLivesOn) {
    Context& page = open("page");
    const View view;
    page.window().add(view);
    page.after(1, [] {});
    page.navigator().close();
    heard();

    EXPECT_EQ(view.node().stage(), nullptr);
}

TEST_F(Lifetime, EachWindowHasInstancesOfItsOwn) {
    Context& first = open("first");
    Context& second = open("second");

    EXPECT_EQ(&first.instance<Mortal>(), &first.instance<Mortal>());
    EXPECT_NE(&first.instance<Mortal>(), &second.instance<Mortal>());
}

TEST_F(Lifetime, AnExceptionEndsOnlyItsOwnCallback) {
    Context& page = open("page");
    page.window().onDestroy([] { throw std::runtime_error("broken"); });
    page.window().onDestroy(note("goes on"));
    page.navigator().close();

    EXPECT_EQ(heard(), (Log{"page disappears", "page destroyed", "goes on"}));
    EXPECT_EQ(outside.errors, Log{"broken"});
}

TEST_F(Lifetime, TheShellsEndFreesEveryPageAndALaterReplyReachesNone) {
    Context& page = open("page");
    page.make<Mortal>(note("freed"));
    page.retain(page.lease());
    page.after(1, note("delay"));
    HttpClient(page).post("/slow", {}, [this](const HttpResult&) { log.push_back("reply"); });

    shell.reset();
    outside.requests.front().completion("{}");
    EXPECT_EQ(heard(2), Log{"freed"});
}

TEST_F(Lifetime, LeavingTheAppHidesTheVisiblePagesAndEveryPageHearsOfTheReturn) {
    open("covered").window().onForeground(note("covered in foreground"));
    open("page");
    open("sheet", Presentation::sheet());

    shell->leaveApp();
    EXPECT_EQ(heard(), (Log{"page disappears", "sheet disappears"}));
    shell->returnToApp();
    EXPECT_EQ(heard(), (Log{"covered in foreground", "page appears", "sheet appears"}));
}

TEST_F(Lifetime, ATimerTicksItsCountOrUntilStopped) {
    Context& page = open("page");
    const Timer counted = page.repeat(1, 2, note("counted"));
    page.repeat(1, 0, note("never"));
    Timer endless = page.repeat(0.75, Timer::FOREVER, note("endless"));

    EXPECT_EQ(heard(2), (Log{"endless", "counted", "endless", "counted"}));
    EXPECT_FALSE(counted.isRunning());
    endless.stop();
    EXPECT_EQ(heard(5), Log{});

    page.repeat(0, Timer::FOREVER, note("eager"));
    EXPECT_EQ(heard(), Log{});
    EXPECT_THAT(heard(0.1), testing::Contains("eager"));
}

}  // namespace
}  // namespace kovira
