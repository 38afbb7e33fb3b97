#include "host/shell/bundle.h"

#include "pages/common/maintenance_placeholder.h"
#include "pages/schools/routes.h"
#include "pages/schools/schoolSearch/search_school_page.h"

namespace kovira::schools::schoolsearch {
namespace {

void buildSearch(Context& context) {
    context.make<SearchSchoolPage>().build();
}

void initSchoolSearchViews(Context& context) {
    context.window().add(maintenancePlaceholder(context));
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "PersonalCenter",
        .id = 1003512,
        .version = "4.2.0",
        .entries = {{.module = "SearchSchoolPage",
                     .title = "填写学校",
                     .main = buildSearch,
                     // It has no control that closes it.
                     .presentation = Presentation::sheet().withIndicator(),
                     .hasUrl = false},
                    {"schoolSearchIndexNuv", "学校搜索（维护中）", initSchoolSearchViews, Presentation::page()}},
        .routes = {{SCHOOL_SEARCH_PAGE, "SearchSchoolPage", PageInput::asUrlParams}},
    };
}

}  // namespace kovira::schools::schoolsearch
