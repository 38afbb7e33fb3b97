#include "pages/activities/contributepage/guide/friend_guide_page.h"

#include "pages/common/avatar.h"
#include "pages/common/pop_show.h"

namespace kovira::activities::contributepage {
namespace {

constexpr double AVATAR_SIZE = 120;
constexpr double AVATAR_OVERLAP = 24;

View newAvatarRow(const Array& icons) {
    HStack row;
    double shift = 0;
    for (const Value& icon : icons) {
        const std::string address = icon.asText().value_or("");
        if (address.empty()) continue;
        row.add(roundImage(AVATAR_SIZE).url(address).border(3, WHITE).marginLeft(shift));
        shift = -AVATAR_OVERLAP;
    }
    return row;
}

}  // namespace

View FriendGuidePage::buildContentView() {
    Label desc = Label(dataMap_.text("desc")).font(ROW_TITLE).lines(0).lineSpacing(4).align(Center);
    return VStack{newAvatarRow(dataMap_.array("icons")), desc.margins(24, 30, 0, 30)}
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
