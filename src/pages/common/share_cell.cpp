/*
 * Makes the rows of a share sheet and shows them, the two sides agreeing on the keys `iconUrl` and
 * `channelName`.
 */
#include "pages/common/share_cell.h"

namespace kovira {

Map getShareModel(std::string_view iconPath, std::string_view name, std::string_view type) {
    return {{"iconUrl", hostImage(iconPath)}, {"channelName", name}, {"channelType", type}};
}

void ShareCell::build(Cell cell, Size size, Color nameColor) {
    cell.add(VStack{imageView_, name_.color(nameColor).marginTop(6)}
                 .alignChildren(CenterHorizontal)
                 .size(size.width, size.height)
                 .gravity(CenterHorizontal));
}

void ShareCell::setData(const Map& share) {
    show(share.text("iconUrl"), share.text("channelName"));
}

// Takes plain values, so a subclass can fill the cell from a row with other keys.
void ShareCell::show(std::string_view iconUrl, std::string_view name) {
    imageView_.url(iconUrl);
    name_.text(name);
}

}  // namespace kovira
