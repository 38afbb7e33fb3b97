/*
 * Fills the shared pop-up card with a prop's icon and the text on how to unlock it, and centres
 * the card on the screen.
 */
#include "pages/activities/activityprops2/popup/learn_new_magic_page.h"

namespace kovira::activities::activityprops2 {

void LearnNewMagicPage::build() {
    const std::string content = input_.text("content", "给朋友送出5个喜欢即可学习该魔法【去点赞】将会停止当前施法");
    const View body = VStack{Image(input_.text("icon")).size(75, 75).radius(15).marginTop(20),
                             newNote(content).lines(5).margins(16, 10, 0, 10)}
                          .alignChildren(CenterHorizontal)
                          .width(MatchParent);
    const auto onGo = [this] { context_.track("se_study_click", {{"locktype", input_.text("type")}}); };
    // Equal margins above and below keep the card centred.
    const double vertical = context_.window().safeArea().centredClearance() + SIDE_MARGIN;
    // The empty view leaves the title alone in the scrolling block; the note is part of the body,
    // which does not scroll.
    show("学习新魔法", View(), body, Animation::None, onGo).gravity(Center).margins(vertical, 35, vertical, 35);
}

}  // namespace kovira::activities::activityprops2
