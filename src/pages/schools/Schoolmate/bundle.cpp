#include "host/shell/bundle.h"

#include "pages/schools/schoolmate_list.h"

namespace kovira::schools::schoolmate {
namespace {

void schoolmateMain(Context& context) {
    context.make<SchoolmateList>().build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "Schoolmate",
        .id = 1003581,
        .version = "3.1.0",
        .entries = {{"indexNuv", "选择校友", schoolmateMain, SchoolmateList::presentation()}},
    };
}

}  // namespace kovira::schools::schoolmate
