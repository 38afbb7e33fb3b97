#include "pages/friends/friendupgrade/qualify_page.h"

#include "pages/common/scrolling_block.h"

namespace kovira::friends::friendupgrade {

void QualifyDialog::show(PageWindow& parent) {
    // The sheet keeps its height: a description longer than its room scrolls between the title and the button.
    parent.add(VStack{ivLogo.marginTop(24), tvTitle.margins(16, 20, 0, 20),
                      scrollingBlock(tvDesc).margins(10, 30, 10, 30).weight(1),
                      tvBtn.size(MatchParent, 60).margins(0, 30, 40, 30)}
                   .alignChildren(CenterHorizontal)
                   .size(MatchParent, HEIGHT));
}

void QualifyPage::onCreate() {
    initView();
    initEvent();
    context_.track("kovira-show-feed.feed_detail-window.is_update", {{"friend_num", friendCount()}});
}

void QualifyPage::initView() {
    dialog_.tvTitle.text(data_.text("title"));
    dialog_.tvDesc.text(data_.text("subtitle"));
    dialog_.tvBtn.text(data_.text("buttonText"));
    dialog_.show(context_.window());
}

void QualifyPage::initEvent() {
    dialog_.tvBtn.onTap([this] { activate(); });
}

void QualifyPage::activate() {
    httpHelper_.doPost(ErrorToast::On, "/ext/kovira/relation/activeList", {}, [this](const Reply& reply) {
        if (reply.ok())
            context_.navigator().openAndClose({"ACTIVE_SUCCESS_GOTO", {{"extraInitMapStr", toJson(reply.data())}}});
    });
    context_.track("kovira-click-feed.feed_detail-window.is_update", {{"friend_nums", friendCount()}});
}

}  // namespace kovira::friends::friendupgrade
