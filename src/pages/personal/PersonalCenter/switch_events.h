#pragma once

namespace kovira::personal::personalcenter {

/// From the switches back to the groups list, with the whole changed group as `params`.
inline constexpr const char* UPDATE_SWITCH_STATE_ACTION = "UpdateSwitchStateAction";
/// Tells the native app which setting has changed.
inline constexpr const char* GENERAL_SETTINGS_SWITCH_STATE_ACTION = "GeneralSettingsSwitchStateAction";

}  // namespace kovira::personal::personalcenter
