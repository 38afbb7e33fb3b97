/*
 * Registers a bundle with one entry, a sheet that suggests filling in a school; its height comes
 * from the page class, so the window and the layout agree.
 */
#include "host/shell/bundle.h"

#include "pages/schools/schoolfriendadd/school_friend_add_page.h"

namespace kovira::schools::schoolfriendadd {
namespace {

void main(Context& context) {
    context.make<SchoolFriendAddPage>().build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "schoolfriendadd",
        .id = 1003812,
        .version = "1.1.0",
        .entries = {{"indexNuv", "填写学校得朋友位", main, Presentation::sheet(SchoolFriendAddPage::HEIGHT)}},
    };
}

}  // namespace kovira::schools::schoolfriendadd
