#pragma once

#include "pages/common/kit.h"

namespace kovira::friends::requestdialog {

void gotoPersonalProfile(Context& context, std::string_view remoteId, std::string_view source);

/// Says that the friend list is full. Each of its two actions runs its own callback.
void showFriendFullDialog(Context& context, std::function<void()> cancelClick, const std::function<void()>& okClick);

}  // namespace kovira::friends::requestdialog
