/*
 * Gives the addresses of shared pictures, by name through appImage() for those in the app and by
 * path through hostImage() for the others.
 */
#include "pages/common/app_images.h"

#include "host/shell/context.h"
#include "host/view/image.h"

namespace kovira {

std::string defaultAvatar(const Context& context) {
    return appImage(context.isIOS() ? "img_default_avatar" : "default_avatar");
}

std::string avatarOrDefault(const Context& context, std::string_view avatar) {
    // The given address is copied into a string, so the result does not depend on how long the
    // caller's text lives.
    return avatar.empty() ? defaultAvatar(context) : std::string(avatar);
}

std::string loadingPlaceholder(const Context& context) {
    return appImage(context.isIOS() ? "img_feed_miniLoading" : "icon_small_loading");
}

std::string closeIcon() {
    return hostImage("/s1/u/ggicigjjh/close.png");
}

std::string barCloseIcon() {
    return hostImage("/s1/u/hfbahhidf/vc_close_icon.png");
}

std::string lockIcon() {
    return hostImage("/s1/u/ffdjfcjaj/icon_feedMini_visible_lock.png");
}

std::string selectIcon(bool isSelected) {
    return hostImage(isSelected ? "/s1/u/bcajcjihj/item_select.png" : "/s1/u/bcajcjihj/item_unselect.png");
}

}  // namespace kovira
