#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "host/media/media.h"
#include "host/native/native_app.h"
#include "host/shell/context.h"
#include "host/shell/http_transport.h"
#include "host/shell/journal.h"
#include "host/shell/scheduler.h"
#include "host/shell/shell.h"
#include "host/support/fixed_pitch_engine.h"
#include "host/support/scripted_pictures.h"

namespace kovira {

/// Notes what leaves the shell, and answers nothing by itself.
struct Outside : HttpTransport, Media, NativeApp, Journal {
    struct Request {
        std::string url;
        std::string body;
        Completion completion;
    };

    void post(const std::string& url, std::string body, Completion completion) override {
        requests.push_back({url, std::move(body), std::move(completion)});
    }

    std::shared_ptr<VideoNode> makeVideoNode() override { return {}; }
    std::shared_ptr<GlassNode> makeGlassNode() override { return {}; }
    std::shared_ptr<SvgaNode> makeSvgaNode() override { return {}; }
    std::shared_ptr<Sound> playSound(const std::string&, Sound::Listener) override { return {}; }
    void loadMovie(const std::string&, MovieCompletion) override {}

    void attach(Shell*) override {}
    std::unique_ptr<Native> connect(Context&) override { return {}; }
    void openRoute(const Route& route) override { nativeRoutes.push_back(route.pageName); }

    void routeOpened(const Route& route) override { routes.push_back(route.pageName); }
    void errorRaised(const std::string& text) override { errors.push_back(text); }

    std::vector<Request> requests;
    std::vector<std::string> nativeRoutes;
    std::vector<std::string> routes;
    std::vector<std::string> errors;
};

/// A shell whose pages write what they hear into one log. The route "Next" opens such a page, named "next".
class ShellTest : public testing::Test {
protected:
    using Log = std::vector<std::string>;

    static constexpr Size SCREEN{390, 844};

    ShellTest() { start(Platform::IOS); }

    void start(Platform platform, std::vector<Bundle> bundles = {}) {
        const auto next = [this](Context& page) { follow(page, "next"); };
        bundles.push_back({"next", 7, "1.0.0", {{"indexNuv", "", next}}, {{"Next", "indexNuv"}}});
        shell.emplace(Backend{scheduler, text, pictures, outside, outside, outside, outside},
                      Device::of(platform, SCREEN), SCREEN, Addresses(), std::move(bundles));
    }

    /// Opens an empty page, lets it appear, and clears the log.
    Context& open(const std::string& name, Presentation presentation = Presentation::page()) {
        const auto window = shell->present(name, presentation, [&](Context& page) { follow(page, name); });
        heard();
        return window.lock()->context();
    }

    std::function<void()> note(std::string entry) {
        return [this, entry = std::move(entry)] { log.push_back(entry); };
    }

    /// Lets the time pass, and takes what has been logged since the last call.
    Log heard(double seconds = 0) {
        scheduler.advance(seconds);
        return std::exchange(log, {});
    }

    void tap(Point point) {
        shell->press(point);
        shell->release(point);
    }

    Log log;
    Scheduler scheduler{0};
    FixedPitchEngine text;
    ScriptedPictures pictures;
    Outside outside;
    std::optional<Shell> shell;

private:
    void follow(Context& page, const std::string& name) {
        page.window().onAppear(note(name + " appears"));
        page.window().onDisappear(note(name + " disappears"));
        page.window().onDestroy(note(name + " destroyed"));
    }
};

}  // namespace kovira
