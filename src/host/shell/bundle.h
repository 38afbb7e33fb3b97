#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/value/value.h"

namespace kovira {

class Context;

/// How a window stands on the screen.
struct Presentation {
    enum class Kind {
        /// Fills the screen, under the system bars, on the dark ground.
        Page,
        /// Rises from the bottom on the dark ground, dims what is behind, and closes at a tap there.
        Sheet,
        /// Fills the screen and is transparent: the page dims for itself.
        Dialog,
        /// A card of the native app's feed. Its data comes through `updateView`.
        Card,
    };

    static Presentation page() { return {Kind::Page}; }
    /// With no height, it reaches up to just below the status bar.
    static Presentation sheet(double height = 0) { return {Kind::Sheet, height}; }
    static Presentation dialog() { return {Kind::Dialog}; }
    static Presentation card() { return {Kind::Card}; }
    Presentation withIndicator() const { return {kind, height, true}; }

    Kind kind = Kind::Page;
    double height = 0;
    /// Whether a sheet shows the little bar that says it can be pulled down.
    bool hasIndicator = false;
};

/// A module of a bundle that the host can open.
struct Entry {
    std::string module;
    /// What the home menu calls it.
    std::string title;
    /// Builds the page, once for each window. An empty entry has none.
    std::function<void(Context&)> main;
    /// Holds unless the route asks for a sheet.
    Presentation presentation;
    /// False for a page that only a named route builds: no URL selects it, and `module` only names it in lists.
    bool hasUrl = true;
};

/// What a page finds in its window's extra map.
struct PageInput {
    /// The usual way: `extraInfo` gives `urlParams`; `extraInitMapStr` or `extraInitMap` gives `extraInitMap`.
    static PageInput fromRoute(const Map& param);
    /// The route's parameters are the page's `urlParams`.
    static PageInput asUrlParams(const Map& param);
    /// The route's parameters are the page's `extraInitMap`.
    static PageInput asInitMap(const Map& param);

    Map urlParams;
    Map extraInitMap;
};

/// A route name that leads to an entry of the same bundle.
struct NamedRoute {
    std::string name;
    std::string module;
    std::function<PageInput(const Map& param)> input = PageInput::fromRoute;
};

/// A page bundle, as its `bundle.cpp` declares it. One that lies in two subsystems is declared in both.
struct Bundle {
    std::string folder;
    int id = 0;
    std::string version;
    std::vector<Entry> entries;
    std::vector<NamedRoute> routes;
    /// Other folder names by which URLs reach it.
    std::vector<std::string> aliases;
    /// The folder under `src/pages`; the build fills it in.
    std::string subsystem;
};

}  // namespace kovira
