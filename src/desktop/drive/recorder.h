/*
 * Sorts what the shell reports into one public list per kind, appending a copy of each report as
 * it arrives. Order therefore holds within a list, while nothing tells whether, say, a toast came
 * before a route. The recorder itself removes nothing, so the lists grow until their holder
 * empties them.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/shell/journal.h"

namespace kovira::desktop {

/// A journal that keeps all that it hears, in order.
struct Recorder final : Journal {
    struct Event {
        std::string name;
        // None for an event posted without an envelope, which stays distinct from one posted with
        // an empty map.
        std::optional<Map> envelope;
    };
    struct Usage {
        std::string name;
        Map fields;
    };
    struct NativeCall {
        std::string operation;
        Array arguments;
    };

    void eventPosted(const std::string& name, const std::optional<Map>& envelope) override {
        events.push_back({name, envelope});
    }
    void routeOpened(const Route& route) override { routes.push_back(route); }
    void tracked(const std::string& name, const Map& fields) override { analytics.push_back({name, fields}); }
    void toastShown(const std::string& text) override { toasts.push_back(text); }
    void nativeCalled(const std::string& operation, const Array& arguments) override {
        nativeCalls.push_back({operation, arguments});
    }
    void errorRaised(const std::string& text) override { errors.push_back(text); }

    std::vector<Event> events;
    std::vector<Route> routes;
    std::vector<Usage> analytics;
    std::vector<std::string> toasts;
    std::vector<NativeCall> nativeCalls;
    std::vector<std::string> errors;
};

}  // namespace kovira::desktop
