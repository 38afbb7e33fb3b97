/*
 * Registers the image picker under one entry, "index", shown as a sheet with an indicator; opening
 * it makes the page in the context and builds it.
 */
#include "host/shell/bundle.h"

#include "pages/profile/KVCameraImageListPage/kv_camera_image_list_page.h"

namespace kovira::profile::kvcameraimagelistpage {
namespace {

void main(Context& context) {
    context.make<KVCameraImageListPage>().build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "KVCameraImageListPage",
        .id = 1003785,
        .version = "1.1.0",
        .entries = {{"index", "选择图片", main, Presentation::sheet().withIndicator()}},
    };
}

}  // namespace kovira::profile::kvcameraimagelistpage
