#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "desktop/drive/driver.h"
#include "desktop/drive/recorder.h"
#include "desktop/native/stand_ins.h"
#include "host/value/json.h"
#include "support/scripted_server.h"

namespace kovira::desktop {
class Phone;
}

namespace kovira {

using desktop::Fact;
using desktop::Outcome;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

inline constexpr std::array PLATFORMS{Platform::IOS, Platform::Android};
/// The smallest phone screen that a page must serve, and the one a phone has at first.
inline constexpr std::array SCREENS{Size{320, 568}, Size{390, 844}};

/// A name and the tag beside it, and which of them a phone's row has room to show whole.
struct NameAndTag {
    std::string name;
    std::string tag;
    bool isNameWhole = true;
    bool isTagWhole = true;
};

/// Short and long names beside short and long tags: the longer is cut, and a short one stays whole.
const std::vector<NameAndTag>& namesAndTags();

/// An event's envelope, to compare with what a page posted.
Map envelope(int destinations, const std::optional<Map>& payload = std::nullopt);

/// A phone with the test program's bundles on it, an iPhone at first, and the sample user signed in.
///
/// Every step lets 0.1 s pass and waits for the replies. An uncaught exception in a page fails the test. With
/// KOVIRA_SCREENSHOTS set to a folder, each test leaves a picture of its last screen there.
class PageTest : public testing::Test {
protected:
    /// The test's own line, so that a failed step is reported there.
    struct Where {
        static Where current(const char* file = __builtin_FILE(), int line = __builtin_LINE()) { return {file, line}; }

        const char* file;
        int line;
    };

    PageTest();
    ~PageTest() override;

    /// Starts afresh on another phone: nothing is left of the pages, the stores, the script or the journal.
    void startOn(Platform platform, Size screen = {390, 844}) { startOn(Device::of(platform, screen)); }
    void startOn(const Device& device);

    /// Opens "<bundle folder>/<entry module>", or a named route's entry, with its sample input.
    void open(std::string_view target);
    void open(std::string_view target, const PageInput& input);
    /// Opens a route as another page would.
    void openRoute(const Route& route);
    /// Opens a page that the test builds itself.
    Context& openBlankPage();

    /// Fails if the thing is off screen, covered or disabled. Of several, it takes the nth from the top.
    void tap(std::string_view name, int nth = 1, Where where = Where::current());
    /// Taps the thing of that name that lies nearest to the landmark: a row's button, by the row's text.
    void tapBeside(std::string_view landmark, std::string_view name, Where where = Where::current());
    /// For a control that should be there, but may not take the tap. Tells whether it did.
    bool tryTap(std::string_view name, Where where = Where::current());
    void tapAt(Point point) { driver().tapAt(point); }
    void hold(std::string_view name, Where where = Where::current());
    void type(std::string_view text, Where where = Where::current());
    void pressReturn(Where where = Where::current());
    /// Moves the main list no further than its ends; positive is on down the content.
    void scroll(double points, Where where = Where::current());
    /// Scrolls down until the thing can be tapped.
    void scrollTo(std::string_view name, Where where = Where::current());
    /// Pulls the main list down with a finger, and lets go.
    void pullDown(double points) { driver().drag(-points); }
    void back() { driver().back(); }
    void wait(double seconds) { driver().wait(seconds); }
    void settle() { driver().settle(); }
    /// Answers a request that the server holds.
    void release(const std::string& path, int nth = 1);
    /// Posts an event with this payload, as the native app or a page of another subsystem would.
    void post(std::string_view event, const Map& payload = {});
    void leaveAndReturn();

    /// The texts in view in the top window and any alert, in reading order.
    std::vector<std::string> texts() { return driver().texts(); }
    /// The file names of the pictures in view there.
    std::vector<std::string> pictures();
    /// Whether a text, a link or a picture's file name is in view there.
    bool shows(std::string_view name);
    /// The part of the screen that it covers; fails if it is not in view.
    Rect boxOf(std::string_view name, Where where = Where::current());
    /// Whether a one-line text in view shows all of itself, not cut short with "…".
    bool showsWhole(std::string_view text, Where where = Where::current());
    /// That the row's name and tag show whole or cut as `pair` says, with room left to read a cut one, and the tag
    /// ends inside the screen.
    void expectNameBesideTag(const NameAndTag& pair, Where where = Where::current());
    /// The window that the test opened last; `isClosed` tells whether it is gone.
    Window& window();
    bool isClosed() const;
    /// "<bundle folder>/<entry module>", or the route's name for a page that is not in this program.
    std::string topWindow();
    bool isLoading() { return native().isLoading(); }
    bool isKeyboardUp() { return !shell().keyboardFrame().empty(); }

    /// The envelopes of the events of that name.
    std::vector<Map> posted(std::string_view event) const;
    /// The fields of the usage events of that name.
    std::vector<Map> tracked(std::string_view name) const;
    /// The parameters of the routes of that name.
    std::vector<Map> opened(std::string_view pageName) const;
    /// The arguments of the calls of a native operation, such as "KVShareUtil.shareCode".
    std::vector<Array> called(std::string_view operation) const;
    const std::vector<std::string>& toasts() const { return journal.toasts; }

    Shell& shell();
    desktop::StandIns& native();
    desktop::Driver driver() { return desktop::Driver(shell()); }

    Scheduler scheduler;
    desktop::Recorder journal;
    ScriptedServer server{scheduler};

private:
    void stop();
    void expectDone(desktop::Driver::Outcome outcome, std::string_view name, Where where);

    std::unique_ptr<desktop::Phone> phone_;
    std::weak_ptr<Window> window_;
};

}  // namespace kovira
