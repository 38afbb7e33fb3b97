#include "desktop/media/media_library.h"

#include <QLibrary>
#include <QLibraryInfo>
#include <QString>
#include <mutex>

namespace kovira::desktop {
namespace {

QtMessageHandler nextHandler = nullptr;

/// The back end logs without a category, so no logging rule can single it out.
void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const bool isPlainDebug = type == QtDebugMsg && qstrcmp(context.category, "default") == 0;
    if (!isPlainDebug && !text.contains(u"No RHI backend")) nextHandler(type, context, text);
}

void silenceFFmpeg() {
    constexpr int QUIET = -8;
    // Asking the plug-in finds the very FFmpeg that it was linked with.
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/multimedia/libffmpegmediaplugin";
    if (const auto setLevel = QLibrary::resolve(plugin, "av_log_set_level")) {
        reinterpret_cast<void (*)(int)>(setLevel)(QUIET);
    }
}

}  // namespace

void quietenMediaLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        nextHandler = qInstallMessageHandler(filterMessage);
        silenceFFmpeg();
    });
}

}  // namespace kovira::desktop
