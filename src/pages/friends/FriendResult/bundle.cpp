/*
 * Describes the bundle to the host: its one entry has the context make a MainPage and calls
 * create, which builds the whole screen.
 */
#include "host/shell/bundle.h"

#include "pages/friends/FriendResult/main_page.h"

namespace kovira::friends::friendresult {
namespace {

void main(Context& context) {
    context.make<MainPage>().create();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "FriendResult",
        .id = 1003687,
        .version = "1.1.0",
        .entries = {{"indexNuv", "已成为朋友", main, Presentation::page()}},
    };
}

}  // namespace kovira::friends::friendresult
