/*
 * Turns an entry of the server's list into a Chat and names its kind for usage events. The chat
 * type decides which nested map supplies the name and avatar; for a type other than single or
 * group, both stay empty.
 */
#include "pages/prompts/sharefeed/chat.h"

#include <cmath>

namespace kovira::prompts::sharefeed {

Chat Chat::of(const Map& entry) {
    Chat chat{.userId = entry.text("userid"), .chatType = entry.text("chatType", "single")};
    if (chat.chatType == "single") {
        const Map user = entry.map("userinfo");
        chat.name = user.text("name");
        chat.avatar = user.text("avatar");
    } else if (chat.chatType == "group") {
        const Map group = entry.map("groupInfo");
        chat.name = group.text("groupName");
        chat.avatar = group.text("groupAvatar");
        // Drops a fraction, so that 1.5 becomes 1 and matches in groupTypeString.
        chat.groupType = std::floor(group.number("groupType"));
    }
    return chat;
}

std::string Chat::groupTypeString() const {
    // A single chat keeps the initial 0 and so counts as a friend.
    if (groupType == 0) return "friend";
    if (groupType == 1) return "school_group";
    if (groupType == 2) return "personal_group";
    return "";
}

}  // namespace kovira::prompts::sharefeed
