#pragma once

#include "pages/common/kit.h"

namespace kovira::prompts::publicfeeddialog {

/// Asks the user to make their posts public, in one of two scopes that the server chooses.
class MainPage {
public:
    /// Leaves room for a title of three lines, a subtitle of two and the three choices, above the home indicator. A
    /// longer title scrolls.
    static constexpr double HEIGHT = 400;

    explicit MainPage(Context& context) : context_(context) {}

    void create();

private:
    void initContentView(const Map& input);
    Label option(const Map& scope, std::string_view defaultText, std::string_view defaultType, Color color);
    void sendExposeEvent();
    void publichFeed(const Value& type);
    void close();

    Context& context_;
    /// Whether a scope is on its way to the server.
    bool request_ = false;
};

}  // namespace kovira::prompts::publicfeeddialog
