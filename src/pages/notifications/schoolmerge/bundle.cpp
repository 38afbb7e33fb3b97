#include "host/shell/bundle.h"

#include "pages/notifications/notification_page.h"

namespace kovira::notifications::schoolmerge {
namespace {

constexpr int MAX_REPLY_LENGTH = 100;

void notificationMainEntry(Context& context) {
    context.make<NotificationPage>(MAX_REPLY_LENGTH).onCreate();
}

}  // namespace

/// The bundle's other entries are declared with the school pages.
Bundle bundle() {
    return {
        .folder = "schoolmerge",
        .id = 1004618,
        .version = "1.1.0",
        .entries = {{"notificationIndexNuv", "校园互动（合并包）", notificationMainEntry,
                     Presentation::sheet().withIndicator()}},
    };
}

}  // namespace kovira::notifications::schoolmerge
