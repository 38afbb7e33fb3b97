/*
 * Draws one install method as a title above its explanation, with an arrow beside them, and opens
 * the page with its steps on a tap. init() lays out the views and fillData() then sets the texts
 * and the tap for a row. The tap leads to openContent(), for which getUrl() builds the address
 * from the method's key.
 */
#include "pages/guides/WidgetInstallType/step_cell.h"

#include "pages/common/help_sheet/help_sheet.h"
#include "runtime/foundation/app_config_util.h"

namespace kovira::guides::widgetinstalltype {
namespace {

constexpr EntryAddress STEP_PAGE{
    .folder = "WidgetInstallContent", .module = "indexNuv", .bundleId = 1003637, .ending = ""};

}  // namespace

void StepCell::init(Cell cell) {
    VStack texts{titleLabelView_.width(MatchParent).marginTop(30), explainLabelView_.width(MatchParent).marginTop(4)};
    Image arrow = Image(hostImage("/s1/u/ggicigjjh/arrow.png")).size(24, 24);
    HStack content{texts.weight(1).marginRight(2), arrow.marginTop(41)};

    rootView_.add(content.width(MatchParent).margins(0, SIDE_MARGIN, 0, HelpSheet::HORIZONTAL_MARGIN),
                  HelpSheet::getDivView(SIDE_MARGIN));
    cell.add(rootView_.width(MatchParent));
}

void StepCell::fillData(const TypeData& data) {
    titleLabelView_.text(data.title);
    explainLabelView_.text(data.explain);
    // The handler keeps a string_view, so the characters of the key must outlive the cell. Those
    // in install_methods.cpp are literals and do.
    rootView_.onTap([this, key = data.key] { openContent(key); });
}

void StepCell::openContent(std::string_view key) {
    const std::string url = getUrl(key);
    nuv::println(url);
    context_.navigator().open({Route::BUNDLE_PAGE, {{"url", url}, {"showType", "present"}}});
}

std::string StepCell::getUrl(std::string_view key) const {
    return STEP_PAGE.url(context_.instance<AppConfigUtil>().getDomain(), {{"type", key}});
}

}  // namespace kovira::guides::widgetinstalltype
