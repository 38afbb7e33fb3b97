/*
 * Builds the shared views of a one-line editor and leaves their colours and state to the page.
 */
#include "pages/common/editor_controls.h"

#include "host/view/image.h"
#include "pages/common/theme.h"

namespace kovira {

Label saveButton(std::string_view title) {
    return Label(title).font(15).bold().align(Center).size(60, 40).radius(10);
}

ZStack fieldBox() {
    return ZStack().size(MatchParent, 65).margins(20, SIDE_MARGIN, 0, SIDE_MARGIN).radius(10).background(FILL);
}

View clearButton(TextInput field) {
    return ZStack{Image(hostImage("/s1/u/ffdjfcjaj/edit_search_clear.png")).size(20, 20).gravity(Center)}
        .size(CLEAR_BUTTON_WIDTH, MatchParent)
        .gravity(Right)
        .onTap([field]() mutable { field.text(""); });
}

}  // namespace kovira
