#include "desktop/application.h"

#include <QApplication>
#include <array>

namespace kovira::desktop {

std::unique_ptr<QApplication> startApplication(Output output) {
    if (output == Output::OffScreen) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The default back end crashes where its plug-ins are missing.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");

    // Qt keeps references to these.
    static std::array name = std::to_array("kovira");
    static std::array<char*, 2> arguments{name.data(), nullptr};
    static int count = 1;
    return std::make_unique<QApplication>(count, arguments.data());
}

}  // namespace kovira::desktop
