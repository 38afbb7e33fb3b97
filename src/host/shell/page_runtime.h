#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "host/shell/context.h"
#include "host/shell/window.h"

namespace kovira {

/// The runtime of one window. Always made with `std::make_shared`.
///
/// It ends in two steps: `stop` when the window is destroyed, and `tearDown` when nothing will call the page back.
class PageRuntime final : public Context, private EventBus, public std::enable_shared_from_this<PageRuntime> {
public:
    PageRuntime(Shell& shell, const Destination& destination);
    ~PageRuntime() override;

    Window& window() override { return window_; }
    Navigator& navigator() override { return navigator_; }
    EventBus& events() override { return *this; }
    void after(double seconds, std::function<void()> callback) override;
    Timer repeat(double interval, long count, std::function<void()> callback) override;
    const Clock& clock() const override;
    const Device& device() const override;
    const Addresses& addresses() const override;
    Size measureText(std::string_view text, Font font, double maxWidth) override;
    void track(std::string_view name, const Map& fields) override;
    Native& native() override;
    HttpTransport& transport() override;
    Media& media() override;
    void run(const std::function<void()>& callback) override;
    std::shared_ptr<Context> lease() override { return shared_from_this(); }
    void retain(std::shared_ptr<void> object) override;

    Shell& shell() const { return shell_; }
    /// Ends the listeners, the repeating timers and the window's callbacks, and takes the views off the stage.
    void stop();
    /// Frees the page. No callback runs after this, so a lease may even outlive the shell.
    void tearDown();

private:
    enum class State { Running, Stopped, TornDown };

    struct Repetition {
        double interval;
        long remaining;
        std::function<void()> callback;
        bool isRunning = true;
    };

    void post(std::string_view name, const std::optional<Map>& envelope) override;
    void listen(std::string_view name, Listener listener) override;
    void removeListeners(std::string_view name) override;
    void*& instanceSlot(const std::type_info& type) override { return instances_[type]; }

    void scheduleTick(const std::shared_ptr<Repetition>& repetition);
    void tick(const std::shared_ptr<Repetition>& repetition);

    Shell& shell_;
    State state_ = State::Running;
    Window window_;
    Navigator navigator_{*this};
    std::unique_ptr<Native> native_;
    std::vector<std::shared_ptr<void>> objects_;
    std::map<std::type_index, void*> instances_;
    std::vector<std::shared_ptr<Repetition>> repetitions_;
};

}  // namespace kovira
