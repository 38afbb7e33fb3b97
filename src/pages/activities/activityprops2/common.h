#pragma once

#include "pages/common/kit.h"

namespace kovira::activities::activityprops2 {

inline constexpr const char* USE_MAGIC_PATH = "/ext2/kovira/prop/activity/v2/useMagic";

/// The catalogue's casting modes, as the opener and the server spell them.
struct PageType {
    /// The user goes on to pick a friend.
    static constexpr const char* TO_DEFAULT = "0";
    /// The prop is cast onto the person whom the opener named.
    static constexpr const char* TO_PERSON = "1";
    /// The prop is rendered onto the post that the opener named.
    static constexpr const char* TO_FEED = "2";
};

/// Leaves the prop that was cast last for the native app to find.
inline void saveLastProp(Context& context, std::string_view propId) {
    context.utility().saveUserString("KEY_LAST_PROP", toJson(Map{{"propType", "magic"}, {"propId", propId}}));
}

}  // namespace kovira::activities::activityprops2
