/*
 * Describes two update entries to the shell: a page that asks for the update and a dialog that
 * announces a new version. The entry functions make their page on the given context and build it
 * at once.
 */
#include "host/shell/bundle.h"

#include "pages/guides/appversionupdate/update_alert_page.h"
#include "pages/guides/appversionupdate/version_update_page.h"

namespace kovira::guides::appversionupdate {
namespace {

void mainVersionPage(Context& context) {
    context.make<VersionUpdatePage>().build();
}

void alertPage(Context& context) {
    context.make<UpdateAlertPage>().build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "appversionupdate",
        .id = 1004021,
        .version = "3.2.0",
        .entries = {{"indexNuv", "版本更新", mainVersionPage, Presentation::page()},
                    {"newIndexNuv", "新版本提示", alertPage, Presentation::dialog()}},
    };
}

}  // namespace kovira::guides::appversionupdate
