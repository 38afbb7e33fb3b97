/*
 * Offers the auto-listen guide as a bundle of its own, presented as a page and started by the
 * shared `guideMain`.
 */
#include "host/shell/bundle.h"

#include "pages/shouts/auto_listen/shout_guide_list_page.h"

namespace kovira::shouts::shoutguide {

Bundle bundle() {
    return {
        .folder = "ShoutGuide",
        .id = 1003609,
        .version = "2.1.0",
        .entries = {{"indexNuv", "自动收听引导（独立版）", guideMain, Presentation::page()}},
    };
}

}  // namespace kovira::shouts::shoutguide
