/*
 * Gives tests a shell on a screen of 300 by 600 whose outside services are mostly the fixture
 * itself. A test puts its images into the map, shows views, and moves time through the scheduler.
 * Errors that the shell reports to the journal fail the test.
 */
#pragma once

#include <QImage>
#include <map>
#include <string>

#include <gmock/gmock.h>

#include "desktop/media/players.h"
#include "desktop/network/network.h"
#include "desktop/paint/decoded_picture.h"
#include "desktop/paint/typesetter.h"
#include "host/native/native_app.h"
#include "host/shell/context.h"
#include "host/shell/journal.h"
#include "host/shell/scheduler.h"
#include "host/shell/shell.h"

namespace kovira::desktop {

/// A shell with real text, ready-made pictures, no system bars and no native app.
class ScreenTest : public testing::Test, private PictureSource, private NativeApp, private Journal {
protected:
    static constexpr Size SCREEN{300, 600};

    // The shell keeps the window, so the reference holds only while the window stays open.
    Window& show(const View& root, Presentation presentation = Presentation::page()) {
        return *shell.present("test", presentation, [&](Context& context) { context.window().add(root); }).lock();
    }

    std::map<std::string, QImage> pictures;
    Scheduler scheduler{0};

private:
    std::shared_ptr<const Picture> cached(const std::string& url) override {
        // A picture must be in the map before it is asked for, as at() throws for an unknown url.
        return std::make_shared<DecodedPicture>(pictures.at(url));
    }
    PictureLoad load(const std::string& /*url*/, PictureSource::Completion /*completion*/) override { return {}; }
    void attach(Shell* /*shell*/) override {}
    std::unique_ptr<Native> connect(Context& /*context*/) override { return nullptr; }
    void openRoute(const Route& /*route*/) override {}
    void errorRaised(const std::string& text) override { ADD_FAILURE() << text; }

    Typesetter typesetter_;
    Network network_{scheduler, {}};
    Players players_{network_, scheduler, *this};

protected:
    // Declared last because it is built from the members above, and so it is also destroyed before
    // them.
    Shell shell{{scheduler, typesetter_, *this, network_, players_, *this, *this}, Device{}, SCREEN, {}, {}};
};

}  // namespace kovira::desktop
