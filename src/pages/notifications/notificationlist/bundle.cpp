/*
 * Offers the notification page as the single entry of a bundle, built without a reply length, so
 * that the reply bar sets no limit on its input.
 */
#include "host/shell/bundle.h"

#include "pages/notifications/notification_page.h"

namespace kovira::notifications::notificationlist {
namespace {

void main(Context& context) {
    context.make<NotificationPage>().onCreate();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "notificationlist",
        .id = 1003708,
        .version = "1.0.0",
        .entries = {{"indexNuv", "校园互动", main, Presentation::sheet().withIndicator()}},
    };
}

}  // namespace kovira::notifications::notificationlist
