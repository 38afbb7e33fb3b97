/*
 * Lays out the empty state as a row as tall as the screen, with the picture 90 below its top and
 * the text under it.
 */
#include "pages/profile/profile/cell/empty_cell.h"

namespace kovira::profile::profile {

void EmptyCell::init(Cell cell) {
    cell.add(VStack{Image(hostImage("/s1/u/ehbehgfg/1672311876051-ic_empty.png")).size(160, 150).marginTop(90),
                    tvEmpty_.marginTop(10)}
                 .alignChildren(CenterHorizontal)
                 .size(helper_.cardWidth, helper_.screenHeight)
                 .marginLeft(ProfileHelper::CARD_INSET));
}

}  // namespace kovira::profile::profile
