#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "host/shell/addresses.h"
#include "host/shell/clock.h"
#include "host/shell/device.h"
#include "host/shell/event_bus.h"
#include "host/shell/navigator.h"
#include "host/shell/page_window.h"
#include "host/shell/timer.h"
#include "host/view/paragraph.h"

namespace kovira {

class HttpTransport;
class KVBaseUtility;
class KVToast;
class Media;
class Native;

/// Everything that a page can reach: the runtime of its window.
///
/// It owns the page's objects, and outlives every callback that was handed to the host, so a callback may always
/// capture `this`.
class Context {
public:
    Context() = default;
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    virtual ~Context() = default;

    /// Makes an object that lives as long as the runtime. Its constructor gets this context first, if it takes one.
    template <class T, class... Arguments>
    T& make(Arguments&&... arguments) {
        std::shared_ptr<T> object;
        if constexpr (std::constructible_from<T, Context&, Arguments...>) {
            object = std::make_shared<T>(*this, std::forward<Arguments>(arguments)...);
        } else {
            object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        }
        retain(object);
        return *object;
    }

    /// This runtime's one shared object of a class, made at the first call.
    template <class T>
    T& instance() {
        void*& slot = instanceSlot(typeid(T));
        if (!slot) slot = &make<T>();
        return *static_cast<T*>(slot);
    }

    virtual PageWindow& window() = 0;
    virtual Navigator& navigator() = 0;
    virtual EventBus& events() = 0;

    /// A delayed call. It cannot be cancelled, and runs even if the page has closed by then.
    virtual void after(double seconds, std::function<void()> callback) = 0;
    /// Calls back every `interval` seconds, `count` times or `Timer::FOREVER`.
    virtual Timer repeat(double interval, long count, std::function<void()> callback) = 0;
    virtual const Clock& clock() const = 0;

    virtual const Device& device() const = 0;
    bool isIOS() const { return device().platform == Platform::IOS; }
    virtual const Addresses& addresses() const = 0;
    /// The size that a text would take in a label at most so wide.
    virtual Size measureText(std::string_view text, Font font, double maxWidth) = 0;

    /// Uploads a usage event.
    virtual void track(std::string_view name, const Map& fields = {}) = 0;

    /// The objects of the native app.
    virtual Native& native() = 0;
    KVToast& toast();
    KVBaseUtility& utility();

    // The rest is for the host's own classes.

    virtual HttpTransport& transport() = 0;
    virtual Media& media() = 0;
    /// Runs a page's callback now. An exception ends that callback only, and is reported.
    virtual void run(const std::function<void()>& callback) = 0;
    /// The runtime lives at least as long as this is held: by whatever will call the page back later.
    virtual std::shared_ptr<Context> lease() = 0;
    virtual void retain(std::shared_ptr<void> object) = 0;

protected:
    /// A reference that stays valid.
    virtual void*& instanceSlot(const std::type_info& type) = 0;
};

}  // namespace kovira
