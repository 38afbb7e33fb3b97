/*
 * Describes the activity to the shell as two entries, both opened in a sheet of the same height.
 * One entry goes straight to the home page; the other picks a page by the name in the window's
 * opening data.
 */
#include "host/shell/bundle.h"

#include "pages/activities/activityprops/cast/choose_friend_page.h"
#include "pages/activities/activityprops/cast/merging_page.h"
#include "pages/activities/activityprops/home/extract_props_page.h"
#include "pages/activities/activityprops/home/no_permission_and_friend_view.h"

namespace kovira::activities::activityprops {
namespace {

constexpr const char* PAGE_INDEX_START = "start";
constexpr const char* PAGE_INDEX_CHOOSE_FRIEND = "chooseFriend";
constexpr const char* PAGE_INDEX_MERGE = "merge";

void entry(Context& context) {
    context.make<ExtractPropsPage>().build({});
}

// The name defaults to the home page. One that matches none of the three builds no page. The home
// page takes the page data in build, the other two in their constructors.
void main(Context& context) {
    const Map input = context.window().extraInitMap();
    const std::string pageIndex = input.text("pageIndex", PAGE_INDEX_START);
    const Map pageData = input.map("pageData");
    if (pageIndex == PAGE_INDEX_START) {
        context.make<ExtractPropsPage>().build(pageData);
    } else if (pageIndex == PAGE_INDEX_CHOOSE_FRIEND) {
        context.make<ChooseFriendPage>(pageData).build();
    } else if (pageIndex == PAGE_INDEX_MERGE) {
        context.make<MergingPage>(pageData).build();
    }
}

}  // namespace

Bundle bundle() {
    const Presentation sheet = Presentation::sheet(SHEET_HEIGHT);
    return {
        .folder = "activityprops",
        .id = 1004401,
        .version = "1.2.0",
        .entries = {{"entryIndexNuv", "抽魔法道具", entry, sheet}, {"indexNuv", "魔法道具活动", main, sheet}},
    };
}

}  // namespace kovira::activities::activityprops
