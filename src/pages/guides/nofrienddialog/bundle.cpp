/*
 * Gives the shell one dialog entry, the prompt to invite a first friend, whose function makes the
 * page and builds it.
 */
#include "host/shell/bundle.h"

#include "pages/guides/nofrienddialog/no_friend_page.h"

namespace kovira::guides::nofrienddialog {
namespace {

void main(Context& context) {
    context.make<NoFriendPage>().build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "nofrienddialog",
        .id = 1003654,
        .version = "1.1.0",
        .entries = {{"indexNuv", "邀请第一个朋友", main, Presentation::dialog()}},
    };
}

}  // namespace kovira::guides::nofrienddialog
