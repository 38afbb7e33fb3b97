// Every caller of the API, against a call that never brings an answer. Where the client is silent, or the page's
// failure path changes nothing, the page, compared with the same story while the reply is still on its way, may have
// released its loading indicator and shows exactly the row's toasts besides, and nothing else. Elsewhere the page takes
// its failure path, which each such row checks.

#include "whole/no_answer.h"

#include <algorithm>

namespace kovira {
namespace {

/// What a user could see or the rest of the app could hear of a page.
struct Seen {
    std::vector<std::string> texts;
    std::vector<std::string> pictures;
    std::vector<std::string> events;
    std::vector<std::string> routes;
    std::vector<std::string> analytics;
    std::vector<std::string> nativeCalls;
    std::vector<std::string> toasts;
    std::size_t windows = 0;
    std::string friendListCache;
    std::string profile;
};

}  // namespace

TEST_P(NoAnswer, TakesThePathOfItsClient) {
    const Call& call = GetParam();
    const auto see = [this] {
        Seen seen{.texts = texts(), .pictures = pictures(), .windows = shell().windows().size()};
        for (const auto& event : journal.events) {
            seen.events.push_back(event.name + " " + (event.envelope ? toJson(*event.envelope) : ""));
        }
        for (const Route& route : journal.routes) {
            seen.routes.push_back(route.toText());
        }
        for (const auto& usage : journal.analytics) {
            seen.analytics.push_back(usage.name + " " + toJson(usage.fields));
        }
        for (const auto& nativeCall : journal.nativeCalls) {
            seen.nativeCalls.push_back(nativeCall.operation + " " + toJson(nativeCall.arguments));
        }
        seen.toasts = journal.toasts;
        seen.friendListCache = toJson(native().friendListCache());
        seen.profile = toJson(native().profile().value_or(Map()));
        return seen;
    };

    const auto play = [&](void (ScriptedServer::*withhold)(const std::string&)) {
        startOn(call.platform);
        if (!call.act) (server.*withhold)(call.path);
        call.steps(*this);
        settle();
        if (!call.act) return;
        const int before = server.count(call.path);
        (server.*withhold)(call.path);
        call.act(*this);
        settle();
        ASSERT_GT(server.count(call.path), before) << "the act never made the call";
    };

    const auto tryAgain = [&] {
        if (!call.again) return;
        const int before = server.count(call.path);
        call.again(*this);
        settle();
        EXPECT_GT(server.count(call.path), before) << "the in-flight mark was not released";
    };

    if (call.failure) {
        ASSERT_TRUE(call.toasts.empty()) << "a row with a failure path checks its toasts there";
        play(&ScriptedServer::drop);
        ASSERT_GT(server.count(call.path), 0) << "the steps never made the call";
        EXPECT_FALSE(isLoading());
        call.failure(*this);
        return tryAgain();
    }

    play(&ScriptedServer::hold);
    ASSERT_GT(server.count(call.path), 0) << "the steps never made the call";
    const Seen waiting = see();

    play(&ScriptedServer::drop);
    const Seen dropped = see();

    EXPECT_FALSE(isLoading());
    EXPECT_EQ(dropped.texts, waiting.texts);
    EXPECT_EQ(dropped.pictures, waiting.pictures);
    EXPECT_EQ(dropped.events, waiting.events);
    EXPECT_EQ(dropped.routes, waiting.routes);
    EXPECT_EQ(dropped.analytics, waiting.analytics);
    EXPECT_EQ(dropped.nativeCalls, waiting.nativeCalls);
    EXPECT_EQ(dropped.windows, waiting.windows) << "a window was opened or closed";
    EXPECT_EQ(dropped.friendListCache, waiting.friendListCache);
    EXPECT_EQ(dropped.profile, waiting.profile);

    // The same toasts as while waiting, and exactly the row's on top of them, wherever they fall between.
    std::vector<std::string> expected = waiting.toasts;
    expected.insert(expected.end(), call.toasts.begin(), call.toasts.end());
    std::vector<std::string> toasts = dropped.toasts;
    std::ranges::sort(expected);
    std::ranges::sort(toasts);
    EXPECT_EQ(toasts, expected) << "while waiting: " << testing::PrintToString(waiting.toasts)
                                << ", dropped: " << testing::PrintToString(dropped.toasts);

    tryAgain();
}

}  // namespace kovira
