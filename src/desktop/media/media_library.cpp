#include "desktop/media/media_library.h"

#include <QString>
#include <mutex>

extern "C" {
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

namespace kovira::desktop {
namespace {

QtMessageHandler nextHandler = nullptr;

/// The back end logs without a category, so no logging rule can single it out.
void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const bool isPlainDebug = type == QtDebugMsg && qstrcmp(context.category, "default") == 0;
    if (!isPlainDebug && !text.contains(u"No RHI backend")) nextHandler(type, context, text);
}

}  // namespace

void prepareMediaLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        nextHandler = qInstallMessageHandler(filterMessage);
        // The very FFmpeg that the plug-in uses.
        av_log_set_level(AV_LOG_QUIET);
        av_max_alloc(MOST_MEDIA_BLOCK_BYTES);
    });
}

}  // namespace kovira::desktop
