#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/shell/addresses.h"
#include "host/shell/backend.h"
#include "host/shell/bundle.h"
#include "host/shell/catalogue.h"
#include "host/shell/device.h"
#include "host/shell/display.h"
#include "host/shell/event_hub.h"
#include "host/shell/finger.h"
#include "host/shell/keyboard.h"
#include "host/shell/navigator.h"
#include "host/shell/window.h"
#include "host/shell/window_stack.h"

namespace kovira {

/// The phone's screen: a stack of windows, the keyboard, the event bus, and the user's touches and keys.
///
/// It lays out after each task of the scheduler and each touch. Points are in screen coordinates.
class Shell {
public:
    using Builder = std::function<void(Context&)>;

    Shell(Backend backend, Device device, Size screen, Addresses addresses, std::vector<Bundle> bundles);
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;
    /// Frees the pages without telling them; `closeAll` tells them.
    ~Shell();

    const Device& device() const { return device_; }
    Size screen() const { return screen_; }
    const Addresses& addresses() const { return addresses_; }
    const std::vector<Bundle>& bundles() const { return catalogue_.bundles(); }
    const Backend& backend() const { return backend_; }
    Scheduler& scheduler() const { return backend_.scheduler; }
    Journal& journal() const { return backend_.journal; }
    void setDisplay(Display* display) { display_ = display; }

    // Windows. These open at once, and give the window; it is the shell's, and is gone some time after it closes.

    /// Nothing for an empty or malformed route. One that no bundle serves goes to the native app.
    std::weak_ptr<Window> open(const Route& route, Animation animation = Animation::Default);
    /// Opens "<bundle folder>/<entry module>", or the entry of a named route, with exactly this input. A card gets its
    /// `extraInitMap` pushed once.
    std::weak_ptr<Window> openEntry(std::string_view target, const PageInput& input);
    /// "<bundle folder>/<entry module>" of the entry that such a name, or a named route, leads to.
    std::optional<std::string> findEntry(std::string_view target) const;
    /// Opens a window of the native app's own: its home, an alert.
    std::weak_ptr<Window> present(std::string name, Presentation presentation, const Builder& build,
                                  Animation animation = Animation::Default);
    /// Closes a window after the running callback has returned. A second close does nothing.
    void close(Window& window, Animation animation = Animation::Default);
    /// Asks every window to close.
    void closeAll();
    /// Bottom first.
    const std::vector<std::shared_ptr<Window>>& windows() const { return stack_.all(); }
    /// Those of `windows` that no opaque one hides. Only they are kept laid out.
    std::span<const std::shared_ptr<Window>> visibleWindows() const { return stack_.visible(); }
    /// A transparent window over all others and the keyboard, for toasts and the loading indicator. It never closes,
    /// and lets through the touches that none of its views takes.
    Window& overlay() const;

    /// Posts an event as the native app.
    void postEvent(std::string_view name, const Map& envelope);

    // The user.
    void press(Point point);
    void move(Point point);
    void release(Point point);
    /// Lowers the keyboard if it is up; else closes the top window, unless its page has disabled that.
    void back();
    void leaveApp();
    void returnToApp();
    bool isInForeground() const { return isInForeground_; }
    void resize(Size screen);
    /// While set, as under the loading indicator, no touch, return key or back key reaches a page.
    void setInputBlocked(bool blocked) { isInputBlocked_ = blocked; }
    bool isInputBlocked() const { return isInputBlocked_; }
    /// The window that a touch at the point would go to; none on the keyboard, or outside a sheet.
    Window* windowAt(Point point) const;

    // The keyboard.
    InputNode* focusedInput() const { return keyboard_.input(); }
    /// Empty while the keyboard is down.
    Rect keyboardFrame() const;
    void pressReturn();
    void dismissKeyboard() { keyboard_.lower(); }

    /// Lays out whatever has changed.
    void layOut();

    // The rest is for the shell's own classes.

    const WindowStack& stack() const { return stack_; }
    EventHub& events() { return events_; }
    Keyboard& keyboard() { return keyboard_; }
    void requestLayout();
    void requestPaint();

private:
    std::weak_ptr<Window> launch(const Destination& destination, Animation animation);
    void destroy(Window& window, Animation animation);
    void setInForeground(bool isInForeground);
    void announceScreenSize();
    /// What follows each task and each touch.
    void settle();
    bool layOutOnce();
    void freeIdleRuntimes();

    Backend backend_;
    Device device_;
    Size screen_;
    Addresses addresses_;
    Catalogue catalogue_;
    Display* display_ = nullptr;
    bool isInForeground_ = true;
    bool isInputBlocked_ = false;
    bool isLayingOut_ = false;
    WindowStack stack_;
    EventHub events_;
    Keyboard keyboard_;
    Finger finger_;
    /// Of the open windows, and of closed ones that something still holds a lease on.
    std::vector<std::shared_ptr<PageRuntime>> runtimes_;
    std::shared_ptr<PageRuntime> overlay_;
};

}  // namespace kovira
