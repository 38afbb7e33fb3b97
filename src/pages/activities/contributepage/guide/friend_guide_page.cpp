#include "pages/activities/contributepage/guide/friend_guide_page.h"

#include "pages/common/avatar.h"
#include "pages/common/pop_show.h"
#include "pages/common/scrolling_block.h"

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
    Label desc = Label(dataMap_.text("desc")).font(ROW_TITLE).lines(0).lineSpacing(DESC_LINE_SPACING).align(Center);
    // The description keeps every line: where they do not all fit between the avatars and the tick box, it scrolls.
    List descBlock =
        scrollingBlock(VStack{desc.margins(0, 30, 0, 30)}.alignChildren(CenterHorizontal).width(MatchParent));
    dialog_.scrollingContent(descBlock);
    return VStack{newAvatarRow(avatarsOf(dataMap_.array("icons"))), descBlock.weight(1).marginTop(DESC_GAP)}
        .alignChildren(CenterHorizontal)
        .width(MatchParent)
        .maxHeight(dialog_.freeHeight())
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
