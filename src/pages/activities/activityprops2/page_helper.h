#pragma once

#include "host/shell/context.h"
#include "pages/activities/activityprops2/base_page.h"

namespace kovira::activities::activityprops2 {

enum PageName { PAGE_PROPS, PAGE_CHOOSE_FRIEND, PAGE_RESULT };

/// The router: keeps one page at a time in the window. Used through `Context::instance`.
class PageHelper {
public:
    explicit PageHelper(Context& context) : context_(context) {}

    /// Destroys the current page, and builds a new one with the data.
    void gotoPage(PageName destPage, const Map& data);

private:
    BasePage& makePage(PageName name);

    Context& context_;
    BasePage* curPage_ = nullptr;
};

}  // namespace kovira::activities::activityprops2
