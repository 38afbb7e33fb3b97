/*
 * Carries out a command line and turns the result into an exit code. `run` parses and catches, and
 * `obey` answers help and the listing without starting Qt, else checks the target and picks one of
 * two runs. Both start Qt, build the app, open the target and perform the steps through a
 * `Driver`. The off-screen run then writes its files, while the other shows a window and enters
 * Qt's event loop. In both, the Qt application is declared first so that it is destroyed last.
 */
#include "app/program.h"

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include <malloc.h>

#include "app/app.h"
#include "app/bad_input.h"
#include "app/command.h"
#include "app/output.h"
#include "desktop/application.h"
#include "desktop/window/phone_window.h"
#include "host/value/json.h"

namespace kovira::app {
namespace {

constexpr std::string_view NO_DISPLAY =
    "there is no display to open a window on. For a screenshot instead, run: "
    "scripts/run open KVHomeMainPage --screenshot home.png";

/// Left to itself, the allocator raises this threshold, and each thread then keeps the memory of pictures long freed.
void returnLargeBlocksWhenFreed() {
    // 256 KiB. Blocks from this size on are mapped on their own and go back to the system when
    // freed; setting the threshold also stops the allocator from adjusting it.
    constexpr int LARGE_BLOCK_BYTES = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
}

void complain(std::string_view text) {
    std::cerr << "kovira: " << text << '\n';
}

/// Tells of the pages' uncaught exceptions as they happen, and keeps nothing.
struct ErrorPrinter final : Journal {
    void errorRaised(const std::string& text) override {
        complain("a page raised: " + text);
        hasPrinted = true;
    }

    bool hasPrinted = false;
};

/// Qt remarks on the desktop's set-up as it starts, and its only way to say that there is no display is to abort.
std::unique_ptr<QApplication> startQuietly(desktop::Output output) {
    // In force only while Qt starts. A fatal message must end the process here, since Qt aborts
    // once the handler returns. `_Exit` flushes nothing, which does no harm to the message, as
    // `std::cerr` does not hold text back.
    const QtMessageHandler usual = qInstallMessageHandler([](QtMsgType type, const auto&, const QString&) {
        if (type != QtFatalMsg) return;
        complain(NO_DISPLAY);
        std::_Exit(static_cast<int>(ExitCode::BadInput));
    });
    auto application = desktop::startApplication(output);
    qInstallMessageHandler(usual);
    return application;
}

/// Stops at the first step that finds nothing, and tells whether there was none.
bool perform(const std::vector<Step>& steps, desktop::Driver& driver) {
    // Lets the page just opened come to rest, so that the first step does not search a half-built
    // screen.
    driver.settle();
    // The search is what performs the steps: the predicate runs them in order and none after the
    // one that fails. A step that was merely ignored does not stop it. Failing at position 2 is
    // reported as step 3.
    const auto failed = std::ranges::find_if(
        steps, [&](const Step& step) { return step.perform(driver) == desktop::Driver::Outcome::NotFound; });
    if (failed == steps.end()) return true;
    complain("step " + std::to_string(failed - steps.begin() + 1) + " found nothing: " + toJson(failed->text));
    return false;
}

// Options win over the file, and the file over the defaults. An off-screen run reads only a file
// named on the command line, so its result does not hang on the user's own settings.
Settings settingsFor(const Command& command) {
    Settings settings;
    if (command.settingsFile) {
        settings = Settings::read(*command.settingsFile);
    } else if (!command.isOffScreen()) {
        settings = Settings::readUsual();
    }
    if (command.platform) settings.platform = *command.platform;
    if (command.apiHost) settings.addresses.apiHost = *command.apiHost;
    return settings;
}

void listEntries(const std::vector<Bundle>& bundles) {
    for (const Bundle& bundle : bundles) {
        for (const Entry& entry : bundle.entries) {
            if (entry.hasUrl) std::cout << bundle.folder << '/' << entry.module << '\n';
        }
    }
}

void checkTarget(const std::string& target, const std::vector<Bundle>& bundles) {
    if (target == desktop::StandIns::HOME_ROUTE || Catalogue(bundles).find(target)) return;
    throw BadInput("unknown entry or route " + toJson(target) + "; 'kovira list' prints the entries");
}

ExitCode runOffScreen(const Command& command, const Settings& settings, std::vector<Bundle> bundles) {
    const auto application = startQuietly(desktop::Output::OffScreen);
    desktop::Recorder recorder;
    App app(settings, App::Stores::ThrowAway, std::move(bundles), recorder);
    desktop::Driver driver(app.shell());

    // An off-screen command comes with a target, so it can be dereferenced. The window is held
    // weakly: one destroyed during the steps counts as closed in the report.
    const std::weak_ptr<Window> opened = app.open(*command.target, command.input);
    const bool isDone = perform(command.steps, driver);

    ErrorPrinter printer;
    for (const std::string& error : recorder.errors) {
        printer.errorRaised(error);
    }
    if (command.reportFile) {
        const std::shared_ptr<Window> window = opened.lock();
        const Ending ending{!window || window->isClosed(), app.isLoading(), driver.texts()};
        writeReport(*command.reportFile, ending, recorder);
    }
    // Both files are written even if a step failed, and then show the screen where the steps
    // stopped. The exit code still tells of the failure.
    if (command.screenshotFile) writeScreenshot(*command.screenshotFile, app.shell());
    return isDone && recorder.errors.empty() ? ExitCode::Success : ExitCode::Failure;
}

ExitCode runInWindow(const Command& command, const Settings& settings, std::vector<Bundle> bundles) {
    const auto application = startQuietly(desktop::Output::Window);
    ErrorPrinter printer;
    App app(settings, App::Stores::Lasting, std::move(bundles), printer);
    if (command.target) {
        app.open(*command.target, command.input);
    } else {
        app.launch();
    }

    // The steps come first: from here on the window moves the clock.
    desktop::Driver driver(app.shell());
    // A step that finds nothing ends the program before the window is shown.
    if (!command.steps.empty() && !perform(command.steps, driver)) return ExitCode::Failure;

    desktop::PhoneWindow window(app.shell());
    window.show();
    QApplication::exec();
    return printer.hasPrinted ? ExitCode::Failure : ExitCode::Success;
}

ExitCode obey(const Command& command, std::vector<Bundle> bundles) {
    if (command.help) {
        std::cout << *command.help;
        return ExitCode::Success;
    }
    if (command.listsEntries) {
        listEntries(bundles);
        return ExitCode::Success;
    }
    // Must come before the bundles are moved into the run. It also turns an unknown target away
    // before Qt starts.
    if (command.target) checkTarget(*command.target, bundles);
    const auto runApp = command.isOffScreen() ? runOffScreen : runInWindow;
    return runApp(command, settingsFor(command), std::move(bundles));
}

}  // namespace

ExitCode run(int argc, const char* const* argv, std::vector<Bundle> bundles) {
    returnLargeBlocksWhenFreed();
    try {
        return obey(Command::parse(argc, argv), std::move(bundles));
    } catch (const BadInput& error) {
        complain(error.what());
        return ExitCode::BadInput;
    } catch (const std::exception& error) {
        complain(error.what());
        return ExitCode::Failure;
    }
}

}  // namespace kovira::app
