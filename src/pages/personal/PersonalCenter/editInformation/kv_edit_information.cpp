/*
 * Lists the user's avatar and nickname, each with its own way to edit: a tap on the avatar opens
 * the native menu, one on the nickname row the name page. The cells read from `user_`, which
 * `reloadData` refreshes on each profile update event.
 */
#include "pages/personal/PersonalCenter/editInformation/kv_edit_information.h"

#include "host/native/kv_crop_view_manage.h"
#include "pages/common/event_names.h"
#include "pages/common/title_bar.h"
#include "pages/personal/PersonalCenter/editInformation/cells.h"
#include "runtime/nuv/interp.h"

namespace kovira::personal::personalcenter::edit {
namespace {

constexpr const char* CAPTURE_CELL = "capture";
constexpr const char* NORMAL_CELL = "normal";

/// The avatar's row stands above it.
constexpr int USER_NAME_ROW = 2;

}  // namespace

void KVEditInformation::build() {
    initListAdapter();
    context_.window().add(
        VStack{TitleBar(context_, "编辑资料").back(), listView_.width(MatchParent).weight(1)}.fillParent().background(
            GROUND));
    // Listens before it asks for the profile, so that an event following the request finds its
    // listener.
    onEvent(context_, USER_INFORMATION_UPDATE_COMPLETE, [this] { reloadData(); });
    context_.utility().profileRequest();
}

void KVEditInformation::initListAdapter() {
    const auto fillAvatar = [this](KVCaptureCell& cell, int) {
        cell.setData(user_.avatar);
        cell.actionCallBack([this] { context_.native().cropViewManage().showAvatarMenu(); });
    };
    // Rows count from 1, so the last row's number is also the count.
    listView_.rowCount([] { return USER_NAME_ROW; })
        .reuseId([](int row) { return row == USER_NAME_ROW ? NORMAL_CELL : CAPTURE_CELL; })
        .cell<KVCaptureCell>(CAPTURE_CELL, fillAvatar)
        .cell<KVNormalCell>(NORMAL_CELL, [this](KVNormalCell& cell, int) { cell.setData("昵称", user_.name); })
        .onSelect([this](int row) {
            if (row == USER_NAME_ROW) gotoPagePage();
        });
}

void KVEditInformation::reloadData() {
    nuv::println("数据请求成功, 执行刷新");
    // Comes before the reload, because the cells are filled from `user_`.
    user_ = signedInUser(context_);
    listView_.reload();
}

void KVEditInformation::gotoPagePage() {
    // Without a `showType`, the name page edits the user's own nickname.
    context_.navigator().open({"EditNamePage", {{"source", "profile"}}}, Animation::BottomToTop);
}

}  // namespace kovira::personal::personalcenter::edit
