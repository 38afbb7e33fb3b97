#include "host/shell/bundle.h"

#include "pages/schools/fill_school_page.h"

namespace kovira::schools::fillschoolalert {
namespace {

void main(Context& context) {
    context.make<FillSchoolPage>(Animation::None).build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "FillSchoolAlert",
        .id = 1003582,
        .version = "1.1.0",
        .entries = {{"indexNuv", "填写学校提示", main, FillSchoolPage::presentation()}},
    };
}

}  // namespace kovira::schools::fillschoolalert
