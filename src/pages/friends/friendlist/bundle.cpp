/*
 * Describes the friend list's bundle and ties the page to its window: the page is made and created
 * first, and then hears of appearing, foreground and destruction.
 */
#include "host/shell/bundle.h"

#include "pages/friends/friendlist/friend_list_page.h"

namespace kovira::friends::friendlist {
namespace {

void main(Context& context) {
    auto& page = context.make<FriendListPage>();
    page.onCreate();
    // These hooks hold the page by reference, so it has to live as long as they can fire.
    context.window().onAppear([&page] { page.onResume(); });
    context.window().onForeground([&page] { page.onForeground(); });
    context.window().onDestroy([&page] { page.onDestory(); });
}

// A logSource wins over source: "a" and "b" give "a", and an empty logSource gives "b".
PageInput friendListInput(const Map& param) {
    const std::string logSource = param.text("logSource");
    return {.extraInitMap = {{KEY_ACTION, param.get("action")},
                             {KEY_SOURCE, logSource.empty() ? param.get("source") : logSource}}};
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "friendlist",
        .id = 1003544,
        .version = "3.1.0",
        .entries = {{"indexNuv", "朋友", main, Presentation::sheet().withIndicator()}},
        .routes = {{"FriendList", "indexNuv", friendListInput}},
    };
}

}  // namespace kovira::friends::friendlist
