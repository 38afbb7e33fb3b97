/*
 * Shows one row of the winners' list, an avatar beside a name and a time.
 */
#include "pages/activities/scrapingactivity/award/award_user_cell.h"

namespace kovira::activities::scrapingactivity {

void AwardUserCell::init(Cell cell) {
    cell.add(HStack{ivAvatar_, VStack{tvUserName_, tvTime_}.weight(1).marginLeft(12)}
                 .alignChildren(CenterVertical)
                 .size(MatchParent, 65)
                 .marginSides(24));
}

void AwardUserCell::fillData(const Map& row) {
    // Name and avatar come from the nested `user` map, but the time belongs to the row itself.
    const Map user = row.map("user");
    ivAvatar_.url(user.text("avatar"));
    tvUserName_.text(user.text("name"));
    tvTime_.text(row.text("timeDesc"));
}

}  // namespace kovira::activities::scrapingactivity
