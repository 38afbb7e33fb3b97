/*
 * Swaps pages within one window: the old page's `destroy` runs before the next page is made and
 * built.
 */
#include "pages/activities/activityprops2/page_helper.h"

#include "pages/activities/activityprops2/catalogue/home_page.h"
#include "pages/activities/activityprops2/choose_friend_page.h"
#include "pages/activities/activityprops2/result_page.h"

namespace kovira::activities::activityprops2 {

void PageHelper::gotoPage(PageName destPage, const Map& data) {
    if (curPage_) curPage_->destroy();
    curPage_ = &makePage(destPage);
    curPage_->build(data);
}

BasePage& PageHelper::makePage(PageName name) {
    if (name == PAGE_PROPS) return context_.make<HomePage>();
    if (name == PAGE_CHOOSE_FRIEND) return context_.make<ChooseFriendPage>();
    // A name other than the two above ends here, so a new `PageName` needs a line of its own.
    return context_.make<ResultPage>();
}

}  // namespace kovira::activities::activityprops2
