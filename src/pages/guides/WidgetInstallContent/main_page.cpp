/*
 * Shows one method's steps in the shared install sheet: create() sets the frame and the tracking
 * names, and initAdapter() supplies the list.
 */
#include "pages/guides/WidgetInstallContent/main_page.h"

#include "pages/guides/WidgetInstallContent/content_cell.h"
#include "pages/guides/install_sheet.h"

namespace kovira::guides::widgetinstallcontent {

void MainPage::create() {
    const InstallSheet sheet{
        .frame = {.titleColor = WHITE.withAlpha(0.8), .listTop = 30},
        .showEvent = "add_widget_guide_graphic_second_page_show",
        .clickEvent = "add_widget_guide_graphic_second_page_click",
    };
    sheet.show(context_, initAdapter());
}

// The callbacks capture this and read rows_ and title_ on demand, so the page must outlive the
// list.
List MainPage::initAdapter() {
    return List()
        .rowCount([this] { return rows_.size(); })
        .cell<ContentCell>("type_cell",
                           [this](ContentCell& cell, int row) { cell.fillData(rows_.get(row), title_, row); });
}

}  // namespace kovira::guides::widgetinstallcontent
