#include "host/shell/bundle.h"

#include "pages/schools/SchoolAward/award_page.h"

namespace kovira::schools::schoolaward {
namespace {

void main(Context& context) {
    context.make<AwardPage>().onCreate(context.window().extraInitMap());
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "SchoolAward",
        .id = 1003796,
        .version = "1.1.0",
        .entries = {{"indexNuv", "学校奖励", main, Presentation::page()}},
    };
}

}  // namespace kovira::schools::schoolaward
