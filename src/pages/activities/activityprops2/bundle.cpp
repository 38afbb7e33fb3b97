/*
 * Registers the activity's five entries and the function that starts each. The three sheets go
 * through `PageHelper`, which is given a first page and the window's initial map; the two dialogs
 * make their page and build it directly.
 */
#include "host/shell/bundle.h"

#include "pages/activities/activityprops2/page_helper.h"
#include "pages/activities/activityprops2/popup/guide_page.h"
#include "pages/activities/activityprops2/popup/learn_new_magic_page.h"

namespace kovira::activities::activityprops2 {
namespace {

// `Caster` fetches the helper with the same `instance` call to move on from the catalogue, so a
// page change belongs there and not in a page made here.
void startAt(Context& context, PageName page) {
    context.instance<PageHelper>().gotoPage(page, context.window().extraInitMap());
}

void main(Context& context) {
    startAt(context, PAGE_PROPS);
}

void chooseFriend(Context& context) {
    startAt(context, PAGE_CHOOSE_FRIEND);
}

void resultPageIndex(Context& context) {
    startAt(context, PAGE_RESULT);
}

void guidePage(Context& context) {
    context.make<GuidePage>().build();
}

void learnPage(Context& context) {
    context.make<LearnNewMagicPage>().build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "activityprops2",
        .id = 1004500,
        .version = "1.3.0",
        .entries = {{"indexNuv", "魔法部", main, Presentation::sheet()},
                    {"chooseFriendIndexNuv", "选择施法对象", chooseFriend, Presentation::sheet()},
                    {"resultIndexNuv", "施法结果", resultPageIndex, Presentation::sheet()},
                    {"guideIndexNuv", "魔法部回归", guidePage, Presentation::dialog()},
                    {"learnIndexNuv", "学习新魔法", learnPage, Presentation::dialog()}},
    };
}

}  // namespace kovira::activities::activityprops2
