/*
 * Draws a round picture centred in a larger round box, whose border is the ring.
 */
#include "pages/common/avatar.h"

#include "host/view/stack.h"
#include "pages/common/theme.h"

namespace kovira {

Avatar::Avatar(double diameter, double gap) : Avatar(roundImage(diameter), diameter, gap) {}

Avatar::Avatar(Image picture, double diameter, double gap)
    : Styled(ZStack{picture.gravity(Center)}), picture_(picture) {
    // A diameter of 50 with a gap of 5 makes a box 60 across with a ring 2.5 wide.
    size(diameter + 2 * gap, diameter + 2 * gap).round().border(gap / 2, OUTLINE);
}

Avatar& Avatar::url(std::string_view address) {
    picture_.url(address);
    return *this;
}

Avatar& Avatar::ring(Color color) {
    changeStyle().borderColor = color;
    return *this;
}

Image roundImage(double diameter) {
    return Image().size(diameter, diameter).round().background(FILL);
}

}  // namespace kovira
