# Writes the table that tells the module registry each source file's package.
# Usage: cmake -DROOT=<checkout> -DOUTPUT=<file> -P WriteModuleTable.cmake
cmake_minimum_required(VERSION 3.25)

# The packages of the pages, where a bundle's folders here are not its packages. Each row is a folder or a file (without
# its extension) below src/pages/, and the package of what it holds; the longest row that holds a file decides. A file
# that no row holds takes its folder below the bundle, dotted. A bundle's entries, in its bundle.cpp, are at its root.
set(packages
    friends/friendlist friend
    friends/friendlist/cell friend.cell
    friends/friendlist/count_down_timer friend.util
    friends/friendlist/friend_helper friend.vm
    friends/FriendResult friend
    friends/sendrequest page
    friends/requestdialog page
    friends/requestdialog/accept_request_view view
    friends/requestdialog/base_dialog view
    friends/requestdialog/common util
    profile/profile page
    profile/profile/cell cell
    profile/profile/view view
    profile/profile/view/tip tip
    profile/KVCameraImageListPage views
    postinteraction/SchoolFeed feedList.page
    postinteraction/feedcomment/page/comment_actions page.comment
    postinteraction/feedcomment/page/comment_composer page.comment
    postinteraction/feedcomment/page/comment_page page.comment
    signin/Login/auto_login_page autoLoginPage
    signin/Login/guide_page guide
    signin/Login/privacy_dialog guide
    signin/Login/register_page register
    signin/Login/send_verify_page sendverify
    signin/Login/verify_code_login_page verifyLogin
    signin/RegisterShare/main_page share
    signin/RegisterShare/share_cell share.ui
    schools/fill_school_page fillSchool
    schools/schoolmate_list schoolmate.page
    schools/schoolSearch schoolSearch
    schools/SchoolAward page
    schools/schoolfriendadd page
    notifications/notification_page page
    notifications/reply_bar page
    notifications/cell cell
    notifications/view view
    album/FeedMiniListPage/MiniList/album_data_model MiniList.Tool
    album/FeedMiniListPage/MiniList/memory_cards MiniList.Cell
    album/FeedMiniListPage/MiniList/memory_data_model MiniList.Tool
    album/FeedMiniListPage/MiniList/mini_feed_theme1_cell MiniList.Cell
    album/FeedMiniListPage/MiniList/mini_list_page MiniList.Page
    album/FeedMiniListPage/MiniList/mini_list_view_cell MiniList.Cell
    album/FeedMiniListPage/SelectFriend/friend_cell SelectFriend.cell
    album/FeedMiniListPage/SelectFriend/select_friend_page SelectFriend.page
    album/FeedMiniListPage/MemorySelectFeed/memory_cell MemorySelectFeed.cells
    album/FeedMiniListPage/MemorySelectFeed/memory_list MemorySelectFeed.page
    album/FeedMiniListPage/MemoryVideoList/memory_video_cells MemoryVideoList.list.cells
    album/FeedMiniListPage/MemoryVideoList/memory_video_list MemoryVideoList.list.page
    album/FeedMiniListPage/MemoryVideoList/video_card_size MemoryVideoList.util
    shouts/speak history
    shouts/speak/audio_cell history.cell
    shouts/speakerhelp help
    groups/GroupManager/member GroupManager.GroupMember
    groups/GroupManager/member/cell_type GroupManager.GroupMember.Data
    groups/GroupManager/member/owner_api GroupManager.GroupMember.Data
    groups/GroupManager/member/req_res_data_model GroupManager.GroupMember.Data
    groups/GroupManager/notify/group_notify_page GroupManager.GroupNotify.Page
    groups/GroupManager/notify/notify_req_res_data_model GroupManager.GroupNotify.Data
    groups/GroupManager/setting GroupManager.GroupSetting.Page
    groups/addgroup/add_group_page page
    groups/addgroup/avatar_view view
    groups/creategroup/create_page page
    groups/groupinvitedialog/group_dialog page
    groups/groupinvitedialog/item_cell cell
    prompts/feedbanner2 Page
    prompts/sharefeed ShareFeed
    prompts/SchoolPublishGuideAlert Page
    prompts/PublicFeedDialog feed
    guides/WidgetInstallType type
    guides/WidgetInstallType/step_cell type.ui
    guides/PublishWidgetGuide guide
    guides/WidgetInstallContent content
    guides/WidgetInstallContent/content_cell content.ui
    guides/WidgetInstallContent/content_data content.data
    guides/common_dialog_view common
    guides/batteryoptimization page
    guides/favorablecomment page
    guides/nofrienddialog page
    guides/publicbeta page
    guides/appversionupdate/update_alert_page NewPage
    guides/appversionupdate/version_update_page page
    activities/activityprops/home/extract_props_page EntryPage
    activities/activityprops/home/help_cells EntryPage.Cell
    activities/activityprops/home/home_data_model EntryPage.Data
    activities/activityprops/home/no_permission_and_friend_view EntryPage.View
    activities/activityprops/home/state_views EntryPage.View
    activities/activityprops/cast page
    activities/activityprops/cast/merge_text_helper utils
    activities/activityprops/transition_view view
    activities/activityprops2/base_page utils
    activities/activityprops2/common utils
    activities/activityprops2/page_helper utils
    activities/activityprops2/catalogue/activity_home_api Props.Data
    activities/activityprops2/catalogue/caster Props.View
    activities/activityprops2/catalogue/home_data_model Props.Data
    activities/activityprops2/catalogue/home_page Props.Page
    activities/activityprops2/catalogue/preview Props.View
    activities/activityprops2/catalogue/props_cell Props.Cell
    activities/activityprops2/catalogue/props_view Props.View
    activities/activityprops2/choose_friend_page friend
    activities/activityprops2/result_page result
    activities/activityprops2/popup/guide_page guide
    activities/activityprops2/popup/learn_new_magic_page learn
    activities/pet/choose_parent_page parent
    activities/pet/user_cell parent
    activities/pet/pet_edit_name_page name
    activities/scrapingactivity/make/kv_custom_text_view customText
    activities/scrapingactivity/gua_gua_alert_page GuaGuaAlert
    activities/scrapingactivity/invite_page invite
    activities/scrapingactivity/share_page Share
    activities/scrapingactivity/award_fail_page awardFail
    activities/contributepage/guide/activity_dialog_group base
    activities/contributepage/guide/contribute_guide_page contributeguide
    activities/contributepage/guide/friend_guide_page friendGuidePage
    activities/contributepage/guide/system_guide_page systemguide
    activities/contributepage/contribute contributepage
    activities/contributepage/success_page page
    activities/contributepage/kv_vote_popup_page votePopupPage)

# Files or folders, below src/, whose modules do not register: their frames are told as the compiler has them. They are
# the two feed cards' entries, and the registry itself.
set(unregistered
    pages/prompts/feedbanner/bundle
    pages/prompts/feedbanner2/bundle
    runtime/nuv-basics/lib
    runtime/older/nuv_vm)

# Each row, by path.
while(packages)
    list(POP_FRONT packages path package)
    set(package_of/src/pages/${path} ${package})
endwhile()
foreach(path IN LISTS unregistered)
    set(unregistered/src/${path} TRUE)
endforeach()

# The value of <prefix>/<path> for the file without its extension, or of the nearest folder above it that has one.
function(nearest variable prefix file)
    string(REGEX REPLACE "\\.[^./]+$" "" path "${file}")
    while(path)
        if(DEFINED ${prefix}/${path})
            set(${variable} "${${prefix}/${path}}" PARENT_SCOPE)
            return()
        endif()
        cmake_path(GET path PARENT_PATH path)
    endwhile()
    set(${variable} "" PARENT_SCOPE)
endfunction()

# The file's folder, dotted, below its bundle or the runtime. The older runtime has no packages.
function(package_of variable file)
    cmake_path(GET file PARENT_PATH folder)
    cmake_path(GET file FILENAME name)
    nearest(package package_of ${file})
    if(name STREQUAL "bundle.cpp")
        set(package "")
    elseif(NOT package STREQUAL "")
    elseif(folder MATCHES "^src/pages/(common(/.*)?)$")
        set(package "${CMAKE_MATCH_1}")
    elseif(folder MATCHES "^src/pages/[^/]+/[^/]+/(.*)$")
        set(package "${CMAKE_MATCH_1}")
    elseif(folder MATCHES "^src/runtime/(.*)$" AND NOT folder STREQUAL "src/runtime/older")
        set(package "${CMAKE_MATCH_1}")
    endif()
    string(REPLACE "/" "." package "${package}")
    set(${variable} "${package}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${ROOT}
     ${ROOT}/src/pages/*.h ${ROOT}/src/pages/*.cpp ${ROOT}/src/runtime/*.h ${ROOT}/src/runtime/*.cpp)
foreach(file IN LISTS files)
    nearest(unregistered_file unregistered ${file})
    if(unregistered_file)
        continue()
    endif()
    cmake_path(GET file FILENAME name)
    package_of(file_package ${file})
    string(APPEND rows "        {\"${file}\", {\"${name}\", \"${file_package}\"}},\n")
endforeach()

file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [[
// Written by cmake/WriteModuleTable.cmake.
#include "runtime/nuv-basics/lib/module.h"

std::span<const kovira::nuv::Module> kovira::nuv::builtModules() {
    static constexpr Module MODULES[] = {
@rows@    };
    return MODULES;
}
]])
