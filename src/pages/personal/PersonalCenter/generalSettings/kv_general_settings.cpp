/*
 * Fetches the groups and shows a row for each; a tap opens the switches page with the whole group
 * as JSON. That page posts a changed group back as an event, and the group replaces the row that
 * has the same key. Rows count from 1 here, as they do in the list's callbacks.
 */
#include "pages/personal/PersonalCenter/generalSettings/kv_general_settings.h"

#include "pages/personal/PersonalCenter/blocking_request.h"
#include "pages/personal/PersonalCenter/entries.h"
#include "pages/personal/PersonalCenter/generalSettings/kv_normal_cell.h"
#include "pages/personal/PersonalCenter/switch_events.h"

namespace kovira::personal::personalcenter::groups {

void KVGeneralSettings::build() {
    listView_.rowCount([this] { return listData_.size(); })
        .cell<KVNormalCell>("normal", [this](KVNormalCell& cell, int row) { cell.setData(listData_.map(row)); })
        .onSelect([this](int row) { gotoPagePage(row); });
    context_.window().add(settingsSheet(context_, "通用设置", listView_));
    settingListRequest();
    onEvent(context_, UPDATE_SWITCH_STATE_ACTION, [this](const Map& payload) {
        if (const std::optional<Map> group = payload.get("params").asMap()) takeBack(*group);
    });
}

void KVGeneralSettings::settingListRequest() {
    // On failure the list stays empty, since build sends this request only once.
    BlockingRequest{.path = "/ext2/kovira/user/setting/list"}.send(context_, [this](const HttpResult& result) {
        if (!result.success) return;
        listData_ = result.data().array("generalSettings");
        listView_.reload();
    });
}

void KVGeneralSettings::gotoPagePage(int row) {
    gotoRow_ = row;
    presentEntry(context_, SWITCHES_ENTRY,
                 {{"source", "PersonalCenter"}, {"extraInitMapStr", toJson(listData_.map(row))}});
}

void KVGeneralSettings::takeBack(const Map& group) {
    const std::optional<int> row = rowOf(group);
    if (!row) return;
    listData_.replace(*row, group);
    listView_.reload();
}

std::optional<int> KVGeneralSettings::rowOf(const Map& group) const {
    // Before any tap no group has been out to be changed. After one, a slow save may land once another group was
    // opened, so the row opened last is only the last resort.
    if (!gotoRow_ || !group.has("key")) return gotoRow_;
    // If row 2 was opened and then row 5, a late save for the first still finds row 2 by its key.
    // A key that matches no row gives nullopt, and takeBack drops the group.
    for (int row = 1; row <= listData_.size(); ++row) {
        if (listData_.map(row).get("key") == group.get("key")) return row;
    }
    return std::nullopt;
}

}  // namespace kovira::personal::personalcenter::groups
