#include "pages/activities/contributepage/guide/friend_guide_page.h"

#include <algorithm>

#include "pages/common/avatar.h"
#include "pages/common/pop_show.h"

namespace kovira::activities::contributepage {
namespace {

constexpr double AVATAR_SIZE = 120;
constexpr double AVATAR_OVERLAP = 24;
constexpr double DESC_GAP = 24;
constexpr double DESC_LINE_SPACING = 4;

/// The addresses of the avatars to show: the input's, but for the empty ones.
std::vector<std::string> avatarsOf(const Array& icons) {
    std::vector<std::string> addresses;
    for (const Value& icon : icons) {
        if (std::string address = icon.asText().value_or(""); !address.empty()) addresses.push_back(address);
    }
    return addresses;
}

View newAvatarRow(const std::vector<std::string>& avatars) {
    HStack row;
    double shift = 0;
    for (const std::string& address : avatars) {
        row.add(roundImage(AVATAR_SIZE).url(address).border(3, WHITE).marginLeft(shift));
        shift = -AVATAR_OVERLAP;
    }
    return row;
}

}  // namespace

View FriendGuidePage::buildContentView() {
    const std::vector<std::string> avatars = avatarsOf(dataMap_.array("icons"));
    // The description takes as many lines as it needs, up to those that fit between the avatars and the tick box.
    const double room = dialog_.freeHeight() - (avatars.empty() ? 0 : AVATAR_SIZE) - DESC_GAP;
    const double line = context_.measureText("字", ROW_TITLE, UNBOUNDED).height + DESC_LINE_SPACING;
    const int lines = std::max(1, static_cast<int>((room + DESC_LINE_SPACING) / line));
    Label desc = Label(dataMap_.text("desc")).font(ROW_TITLE).lines(lines).lineSpacing(DESC_LINE_SPACING).align(Center);
    return VStack{newAvatarRow(avatars), desc.margins(DESC_GAP, 30, 0, 30)}
        .alignChildren(CenterHorizontal)
        .width(MatchParent)
        .gravity(Center);
}

View FriendGuidePage::buildBottomView() {
    return lookButton("join_invited", "invited");
}

void FriendGuidePage::popShow() {
    reportPopShow(context_, "lumoInvite");
    context_.track("school_activity_guide_windowshow", {{"type", "invited"}});
}

}  // namespace kovira::activities::contributepage
