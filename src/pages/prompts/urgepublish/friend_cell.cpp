#include "pages/prompts/urgepublish/friend_cell.h"

#include <cmath>

namespace kovira::prompts::urgepublish {

void FriendCell::build(Cell cell, double screenWidth) {
    const double width = (screenWidth - 20) / COLUMNS - 1;
    const double side = width - 10;
    cell.add(ZStack{ZStack{pic_.size(side - 15, side - 15).gravity(Center), select_.fillParent()}.size(side, side),
                    VStack{tvDes_, tvName_.marginTop(2)}
                        .alignChildren(CenterHorizontal)
                        .width(side)
                        .marginTop(std::floor(side) + 5)}
                 .width(width)
                 .marginBottom(16));
}

void FriendCell::fillData(const Map& person) {
    pic_.url(person.text("icon"));
    select_.border(3, isSelected(person) ? ACCENT : OUTLINE);
    tvDes_.text(person.text("recommendText"));
    tvName_.text(person.text("name"));
}

}  // namespace kovira::prompts::urgepublish
