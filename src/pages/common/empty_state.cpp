/*
 * Builds the column that replaces an empty list, and a panel made from that same column.
 */
#include "pages/common/empty_state.h"

#include "host/view/image.h"
#include "pages/common/theme.h"

namespace kovira {

VStack emptyColumn(std::string_view title, Label hint) {
    return VStack{Image(hostImage("/s1/u/ehbehgfg/like_list_empty.png")).size(160, 120),
                  Label(title).font(16).color(WHITE.withAlpha(0.8)).marginTop(20),
                  hint.font(14).color(TEXT_FAINT).marginTop(5)}
        .alignChildren(CenterHorizontal)
        .width(MatchParent);
}

VStack emptyPanel(std::string_view title, std::string_view hint) {
    // `Center` replaces the column's horizontal alignment, so the content is centred vertically
    // too. The 80 of padding below then lifts it by half of that, 40.
    return emptyColumn(title, Label(hint)).alignChildren(Center).padding(0, 0, 80, 0).fillParent().background(GROUND);
}

}  // namespace kovira
