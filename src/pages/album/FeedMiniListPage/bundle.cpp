/*
 * Describes the bundle to the shell: its entries, each with a function that makes and builds a
 * page, and the routes by which pages open one another. A route names an entry and may name a
 * function that turns the opener's parameters into the page's input.
 */
#include "host/shell/bundle.h"

#include "pages/album/FeedMiniListPage/MemorySelectFeed/memory_list.h"
#include "pages/album/FeedMiniListPage/MemoryVideoList/memory_video_list.h"
#include "pages/album/FeedMiniListPage/MiniList/mini_list_page.h"
#include "pages/album/FeedMiniListPage/SelectFriend/select_friend_page.h"
#include "pages/album/FeedMiniListPage/bundle_id.h"
#include "runtime/nuv/interp.h"

namespace kovira::album::feedminilistpage {
namespace {

void initViews(Context& context) {
    nuv::println("init FeedMiniListPage");
    context.make<MiniListPage>().build();
}

void selectFriend(Context& context) {
    context.make<SelectFriendPage>().build();
}

void selectFeed(Context& context) {
    context.make<MemoryList>().build();
}

void memoryVideoListMain(Context& context) {
    context.make<MemoryVideoList>().build();
}

// The strip sends the friends as `friends`, while SelectFriendPage reads them as `list`.
PageInput selectFriendInput(const Map& param) {
    return {.extraInitMap = {{"list", param.get("friends")}}};
}

// Here `selectList` from SelectFriendPage becomes `selectedUserInfos`.
PageInput selectFeedInput(const Map& param) {
    return {.extraInitMap = {{"selectedUserInfos", param.get("selectList")}}};
}

}  // namespace

Bundle bundle() {
    // The second field of a route has to match the name of an entry above it. The video list's
    // route passes no input function.
    return {
        .folder = "FeedMiniListPage",
        .id = BUNDLE_ID,
        .version = "1.0.0",
        .entries = {{"indexNuv", "相册", initViews, Presentation::page()},
                    {"selectFriendIndexNuv", "创建回忆：选朋友", selectFriend, Presentation::page()},
                    {"selectFeedIndexNuv", "创建回忆：选照片", selectFeed, Presentation::page()},
                    {"MemoryVideoListIndexNuv", "全部回忆", memoryVideoListMain, Presentation::page()}},
        .routes = {{"MemoryCreateSelectFriend", "selectFriendIndexNuv", selectFriendInput},
                   {"MemorySelectFeed", "selectFeedIndexNuv", selectFeedInput},
                   {"MemoryVideoList", "MemoryVideoListIndexNuv"}},
    };
}

}  // namespace kovira::album::feedminilistpage
