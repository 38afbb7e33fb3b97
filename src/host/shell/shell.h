#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/shell/addresses.h"
#include "host/shell/bundle.h"
#include "host/shell/device.h"
#include "host/shell/navigator.h"
#include "host/shell/window.h"

namespace kovira {

class HttpTransport;
class InputNode;
class Journal;
class Media;
class NativeApp;

/// What a back end supplies. All of it outlives the shell.
struct Backend {
    Scheduler& scheduler;
    TextEngine& text;
    PictureSource& pictures;
    HttpTransport& transport;
    Media& media;
    NativeApp& nativeApp;
    Journal& journal;
};

/// Whoever shows the shell's screen.
class Display {
public:
    virtual ~Display() = default;

    virtual void needsPaint() = 0;
    virtual void windowOpened(const Window& window, Animation animation) = 0;
    /// The last moment at which the window can be painted.
    virtual void windowClosing(const Window& window, Animation animation) = 0;
    virtual void focusChanged() = 0;
};

/// The phone's screen: a stack of windows, the keyboard, the event bus, and the user's touches and keys.
///
/// It lays out after each task of the scheduler and each touch. Points are in screen coordinates.
class Shell {
public:
    using Builder = std::function<void(Context&)>;

    Shell(Backend backend, Device device, Size screen, Addresses addresses, std::vector<Bundle> bundles);
    ~Shell();

    const Device& device() const;
    Size screen() const;
    const std::vector<Bundle>& bundles() const;
    Scheduler& scheduler() const;
    Journal& journal() const;
    void setDisplay(Display* display);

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
    /// Asks every window to close.
    void closeAll();
    /// Bottom first.
    const std::vector<std::shared_ptr<Window>>& windows() const;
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
    bool isInForeground() const;
    void resize(Size screen);
    /// While set, as under the loading indicator, no touch, return key or back key reaches a page.
    void setInputBlocked(bool blocked);
    bool isInputBlocked() const;
    /// The window that a touch at the point would go to; none on the keyboard, or outside a sheet.
    Window* windowAt(Point point) const;

    // The keyboard.
    InputNode* focusedInput() const;
    /// Empty while the keyboard is down.
    Rect keyboardFrame() const;
    void pressReturn();
    void dismissKeyboard();

    /// Lays out whatever has changed.
    void layOut();
};

}  // namespace kovira
