/*
 * Describes the profile page to the host: one entry, the route that leads to it, and the function
 * that builds the page when the entry opens.
 */
#include "host/shell/bundle.h"

#include "pages/profile/profile/user_profile.h"
#include "runtime/nuv/interp.h"

namespace kovira::profile::profile {
namespace {

void main(Context& context) {
    auto& page = context.make<UserProfile>();
    page.build();
    // The callback holds a reference to the page, so the page must outlive it.
    context.window().onForeground([&page] {
        nuv::println("index setBackground2ForegroundCallback");
        page.tryRefresh();
    });
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "profile",
        .id = 1003566,
        .version = "3.0.0",
        .entries = {{"indexNuv", "个人主页", main, Presentation::sheet().withIndicator()}},
        .routes = {{"PersonalProfile", "indexNuv", PageInput::asUrlParams}},
    };
}

}  // namespace kovira::profile::profile
