/*
 * Checks the event bus between open pages: who hears an event, in what order and with which data.
 * Listeners write to a shared log, and `heard()` returns it once the waiting events are delivered,
 * with the pages' own closing steps in the same sequence.
 */
#include "host/shell/shell_fixture.h"

namespace kovira {
namespace {

class Events : public ShellTest {
protected:
    /// Logs the listener's name with the envelope's text, and then spoils its envelope.
    EventBus::Listener listener(std::string name) {
        // Emptying the envelope would leave later listeners without their text if they shared it.
        return [this, name = std::move(name)](Map envelope) {
            log.push_back(name + envelope.text("text"));
            envelope.removeAll();
        };
    }
};

TEST_F(Events, AreCopiedAndDeliveredLaterInOrderToCoveredPagesAndThePoster) {
    open("covered").events().listen("NEWS", listener("covered "));
    Context& poster = open("poster");
    poster.events().listen("NEWS", listener("poster "));
    poster.events().listen("OTHER", listener("other"));

    Map envelope{{"dst_l_evn", 1}, {"text", "1"}};
    poster.events().post("NEWS", envelope);
    // The map is changed right after the first post. `covered 1` and `poster 1` show that the post
    // took its own copy.
    poster.events().post("NEWS", envelope.put("text", "2"));
    poster.events().post("OTHER", std::nullopt);

    EXPECT_EQ(log, Log{});
    EXPECT_EQ(heard(), (Log{"covered 1", "poster 1", "covered 2", "poster 2", "other"}));
}

TEST_F(Events, RemovingTouchesOnlyTheCallersListenersOfTheNameEvenDuringDelivery) {
    Context& page = open("page");
    // This removes the listener that is running and the one due next, which must then be skipped
    // in the same delivery.
    page.events().listen("NEWS", [&page](const Map&) { page.events().removeListeners("NEWS"); });
    page.events().listen("NEWS", listener("removed"));
    page.events().listen("OTHER", listener("other name"));
    open("second").events().listen("NEWS", listener("other page"));

    shell->postEvent("NEWS", {});
    shell->postEvent("OTHER", {});
    EXPECT_EQ(heard(), (Log{"other page", "other name"}));
}

TEST_F(Events, CloseDialogFragmentClosesItsPosterWhoseLastEventsStillArrive) {
    Context& poster = open("poster", Presentation::dialog());
    // The event is posted while its page is being destroyed and must still reach `top`.
    poster.window().onDestroy([&poster] { poster.events().post("GONE", std::nullopt); });
    open("top", Presentation::dialog()).events().listen("GONE", listener("gone"));

    poster.events().post(CLOSE_DIALOG_FRAGMENT, Map());
    EXPECT_EQ(heard(), (Log{"poster disappears", "poster destroyed", "gone"}));
}

}  // namespace
}  // namespace kovira
