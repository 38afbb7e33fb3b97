#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/page_test.h"

namespace kovira {

/// A page test whose steps the rows of a table can take.
class Story : public PageTest {
public:
    using Steps = std::function<void(Story&)>;

    using PageTest::back;
    using PageTest::boxOf;
    using PageTest::called;
    using PageTest::hold;
    using PageTest::isClosed;
    using PageTest::leaveAndReturn;
    using PageTest::open;
    using PageTest::opened;
    using PageTest::openRoute;
    using PageTest::post;
    using PageTest::posted;
    using PageTest::pressReturn;
    using PageTest::pullDown;
    using PageTest::release;
    using PageTest::scroll;
    using PageTest::scrollTo;
    using PageTest::server;
    using PageTest::settle;
    using PageTest::shows;
    using PageTest::tap;
    using PageTest::tapAt;
    using PageTest::tapBeside;
    using PageTest::texts;
    using PageTest::toasts;
    using PageTest::topWindow;
    using PageTest::tracked;
    using PageTest::type;
    using PageTest::wait;
};

/// Opens an entry with its sample input, and does nothing more.
inline Story::Steps opening(std::string entry) {
    return [entry = std::move(entry)](Story& story) { story.open(entry); };
}

/// Taps each name in turn, on the page as it stands.
template <typename... Names>
Story::Steps tappingOn(Names... names) {
    return [names = std::vector<std::string>{std::string(names)...}](Story& story) {
        for (const std::string& name : names) {
            story.tap(name);
        }
    };
}

/// Opens an entry with its sample input, then taps each name in turn.
inline Story::Steps tapping(std::string entry, std::vector<std::string> names) {
    return [entry = std::move(entry), names = std::move(names)](Story& story) {
        story.open(entry);
        for (const std::string& name : names) {
            story.tap(name);
        }
    };
}

}  // namespace kovira
