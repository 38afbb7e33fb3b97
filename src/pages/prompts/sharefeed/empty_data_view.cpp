/*
 * Composes the notice for an empty chat list, an icon above two lines of text, as a centred column
 * that the constructor hands to its Styled base.
 */
#include "pages/prompts/sharefeed/empty_data_view.h"

#include "pages/common/kit.h"

namespace kovira::prompts::sharefeed {

EmptyDataView::EmptyDataView()
    : Styled(VStack{Image(hostImage("/s1/u/hfbahhidf/ic_chat_empty.png")).size(70, 70),
                    Label("当前没有聊天哦").font(16).bold().color(WHITE.withAlpha(0.8)).marginTop(15),
                    Label("快去添加朋友吧").font(14).color(TEXT_FAINT).marginTop(5)}
                 .alignChildren(CenterHorizontal)) {}

}  // namespace kovira::prompts::sharefeed
