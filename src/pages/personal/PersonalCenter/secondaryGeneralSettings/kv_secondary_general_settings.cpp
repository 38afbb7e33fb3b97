/*
 * Shows the switches of one group and saves each tap through a blocking request. Once a save
 * succeeds, the new value goes into the group, and two events tell the groups list and the native
 * app. If it fails, the row is filled again from the unchanged data.
 */
#include "pages/personal/PersonalCenter/secondaryGeneralSettings/kv_secondary_general_settings.h"

#include "pages/personal/PersonalCenter/blocking_request.h"
#include "pages/personal/PersonalCenter/secondaryGeneralSettings/kv_normal_cell.h"
#include "pages/personal/PersonalCenter/switch_events.h"
#include "runtime/nuv/interp.h"

namespace kovira::personal::personalcenter::switches {

void KVSecondaryGeneralSettings::build() {
    nuv::println(toJson(param_));
    listView_.rowCount([this] { return listData_.size(); })
        .cell<KVNormalCell>("normal", [this](KVNormalCell& cell, int row) {
            cell.setData(listData_.map(row));
            // Set at each fill because it captures the row; a cell reused for another row would
            // otherwise save the wrong setting.
            cell.actionCallBack([this, row](bool isOn) { updateSwitchState(row, isOn); });
        });
    context_.window().add(settingsSheet(context_, param_.text("title"), listView_));
}

void KVSecondaryGeneralSettings::updateSwitchState(int row, bool isOn) {
    const std::optional<std::string> key = listData_.map(row).get("key").asText();
    if (!key) return;

    const int value = isOn ? 1 : 0;
    const BlockingRequest request{"/ext2/kovira/user/setting/update", {{"key", *key}, {"value", value}}, NETWORK_ERROR};
    request.send(context_, [this, row, key = *key, value](const HttpResult& result) {
        // Filling the row again sets its switch back to what is saved.
        if (!result.success) return listView_.reloadRow(row);
        // Must come before postEvent, which sends the whole of param_: this item is part of that
        // group, so the groups list gets the new value.
        listData_.map(row).put("value", value);
        postEvent(key, value);
    });
}

void KVSecondaryGeneralSettings::postEvent(const std::string& itemKey, int itemValue) {
    // Unlike other events, this one names no destination.
    context_.events().post(UPDATE_SWITCH_STATE_ACTION, Map{{KEY_EVENT_MESSAGE, Map{{"params", param_}}}});
    // The namespace is needed, as the member of the same name would hide this function.
    kovira::postEvent(context_, GENERAL_SETTINGS_SWITCH_STATE_ACTION, ALL_RUNTIMES,
                      Map{{"typeKey", param_.get("key")}, {"itemKey", itemKey}, {"itemValue", itemValue}});
}

}  // namespace kovira::personal::personalcenter::switches
