/*
 * Opens an entry of this bundle from the bottom. It writes url, showType and pIndicator into the
 * parameters itself, so a caller should leave those three keys alone.
 */
#include "pages/personal/PersonalCenter/entries.h"

#include "runtime/foundation/app_config_util.h"

namespace kovira::personal::personalcenter {

void presentEntry(Context& context, std::string_view module, Map param) {
    const EntryAddress entry{.folder = BUNDLE_FOLDER, .majorVersion = 4, .module = module, .bundleId = BUNDLE_ID};
    param.put("url", entry.url(context.instance<AppConfigUtil>().getDomain()))
        .put("showType", "present")
        .put("pIndicator", "1");
    context.navigator().open({Route::BUNDLE_PAGE, param}, Animation::BottomToTop);
}

}  // namespace kovira::personal::personalcenter
