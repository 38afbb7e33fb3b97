/*
 * Lays out the picture and the two lines of text that invite a first friend.
 */
#include "pages/common/avatar_picker/permission_empty_cell.h"

#include "host/view/image.h"
#include "pages/common/theme.h"

namespace kovira {

void PermissionEmptyCell::build(Cell cell) {
    // The fixed height is the sum of the parts and their margins: 185 + 10 + 23 + 5 + 20 = 243.
    cell.add(VStack{Image(hostImage("/s1/u/ffdjfcjaj/img_whoCanSee_noData.png")).size(185, 185),
                    Label("邀请第一个朋友来Kovira").font(16).color(WHITE.withAlpha(0.8)).height(23).marginTop(10),
                    Label("拍照贴到TA的屏幕").font(14).color(TEXT_FAINT).height(20).marginTop(5)}
                 .alignChildren(CenterHorizontal)
                 .size(MatchParent, 243));
}

}  // namespace kovira
