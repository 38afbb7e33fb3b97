/*
 * Asks for a rating and leads on to either the rating or the advice page. The showing is tracked
 * with the user's id. Both buttons go through answer(), which tracks the choice, opens the named
 * page and closes this one.
 */
#include "pages/guides/favorablecomment/favorable_comment_page.h"

#include "pages/common/signed_in_user.h"
#include "pages/guides/common_dialog_view.h"

namespace kovira::guides::favorablecomment {

void FavorableCommentPage::build() {
    context_.window().add(dialogView());
    context_.track("GuideComments", {{"UserShow", signedInUser(context_).userId}});
}

View FavorableCommentPage::dialogView() {
    return CommonDialogView(context_)
        .image(hostImage("/s1/u/bcajcjihj/icon_launcher.webp"))
        .title("好评鼓励“Kovira”？")
        .conform("给好评", [this] { answer("good", "SysFavorableComment"); })
        .cancel("提建议", [this] { answer("advice", "Advise"); })
        .build();
}

// The choice is tracked as "good" or "advice", apart from the name of the page it opens.
void FavorableCommentPage::answer(std::string_view clickType, const std::string& pageName) {
    context_.track("GuideCommentsClick", {{"click_type", clickType}});
    context_.navigator().open({pageName, Map()});
    context_.navigator().close(Animation::None);
}

}  // namespace kovira::guides::favorablecomment
