/*
 * Packs two school pages into one bundle, each as an entry with its own start function. These
 * functions just make their page in the context and build it, while the page classes decide how
 * they are presented.
 */
#include "host/shell/bundle.h"

#include "pages/schools/fill_school_page.h"
#include "pages/schools/schoolmate_list.h"

namespace kovira::schools::schoolmerge {
namespace {

void fillSchoolMain(Context& context) {
    context.make<FillSchoolPage>(Animation::Default).build();
}

void schoolmateMain(Context& context) {
    context.make<SchoolmateList>().build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "schoolmerge",
        .id = 1004618,
        .version = "1.1.0",
        .entries = {{"fillschoolIndexNuv", "填写学校提示（合并包）", fillSchoolMain, FillSchoolPage::presentation()},
                    {"schoolmateIndexNuv", "选择校友（合并包）", schoolmateMain, SchoolmateList::presentation()}},
    };
}

}  // namespace kovira::schools::schoolmerge
