/*
 * Shows a sheet of the widget install methods that suit the phone. The methods are chosen once, by
 * system and then by brand, while the page object is constructed; create() then hands InstallSheet
 * a list that reads its rows from them.
 */
#include "pages/guides/WidgetInstallType/main_page.h"

#include "pages/guides/WidgetInstallType/step_cell.h"
#include "pages/guides/install_sheet.h"

namespace kovira::guides::widgetinstalltype {

void MainPage::create() {
    const InstallSheet sheet{
        .showEvent = "add_widget_guide_graphic_page_show",
        .clickEvent = "add_widget_guide_graphic_page_click",
    };
    sheet.show(context_, initAdapter());
}

TypeDataList MainPage::getDataList() const {
    if (context_.isIOS()) {
        nuv::println("iOS");
        return getIOSDataList();
    }
    const std::string brand = context_.utility().getBrand();
    nuv::println(brand);
    // The comparisons are exact, so a brand reported as "Vivo" with a capital would fall through
    // to the general Android methods.
    if (brand == "vivo") return getVivoDataList();
    if (brand == "oppo") return getOppoDataList();
    if (brand == "xiaomi" || brand == "redmi") return getMiuiDataList();
    if (brand == "huawei" || brand == "honor") return getHuaWeiDataList();
    if (brand == "realme") return getRealMeDataList();
    return getAndroidNormalDataList();
}

List MainPage::initAdapter() {
    return List()
        .rowCount([this] { return methods_.size(); })
        .cell<StepCell>("type_cell", [this](StepCell& cell, int row) { cell.fillData(methods_.get(row)); });
}

}  // namespace kovira::guides::widgetinstalltype
