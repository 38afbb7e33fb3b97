/*
 * Registers the list of likes as a page. Its entry reads feedId from the window's URL parameters
 * and hands it to LikeListPage, whose onCreate starts the loading.
 */
#include "host/shell/bundle.h"

#include "pages/postinteraction/SchoolLikeList/like_list_page.h"

namespace kovira::postinteraction::schoollikelist {
namespace {

void main(Context& context) {
    context.make<LikeListPage>(context.window().urlParams().text("feedId")).onCreate();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "SchoolLikeList",
        .id = 1003429,
        .version = "2.2.0",
        .entries = {{"indexNuv", "点赞列表", main, Presentation::page()}},
    };
}

}  // namespace kovira::postinteraction::schoollikelist
