/*
 * Confirms an entry and sends the user on to canvass for it. The page is laid out with default
 * texts at once, and `refreshView` runs again when the server's data arrives. `data_` links the
 * two halves: the button needs the address in it, and fetches the data again if the first try
 * failed. Leaving also depends on a successful report of the tap.
 */
#include "pages/activities/contributepage/success_page.h"

#include <utility>

#include "pages/common/toast.h"

namespace kovira::activities::contributepage {

void SuccessPage::onCreate() {
    initView();
    fetchPageData();
}

void SuccessPage::initView() {
    // Nothing is fetched yet, so this fills the labels with the defaults.
    refreshView();
    context_.window().add(VStack{tvTitle_.margins(36, SIDE_MARGIN, 6, SIDE_MARGIN),
                                 tvSubtitle_.marginSides(SIDE_MARGIN), ZStack{newCover().gravity(Center)}.weight(1),
                                 inviteView_.margins(0, SIDE_MARGIN, 15, SIDE_MARGIN),
                                 buttonSlot().add(tvBtn_.onTap([this] { canvass(); }))}
                              .alignChildren(CenterHorizontal)
                              .fillParent()
                              .background(GROUND));
}

View SuccessPage::newCover() {
    // The loading text lies under the cover, which hides it once the picture is there.
    return ZStack{Label("加载中...").font(BODY).color(TEXT_FAINT).gravity(Center),
                  ivCover_.fillParent().radius(CARD_RADIUS)}
        .size(COVER_SIDE, COVER_SIDE)
        .background(FILL)
        .radius(CARD_RADIUS);
}

void SuccessPage::fetchPageData(std::function<void()> followUp) {
    context_.toast().showLoading();
    httpHelper_.doPost(ErrorToast::On, "/ext2/kovira/school/activity/contributeDone", {{"feedId", feedId_}},
                       [this, followUp = std::move(followUp)](const Reply& reply) {
                           context_.toast().endLoading();
                           if (!reply.ok()) return;
                           // Stored before the follow-up runs, because `gotoNextPage` reads it.
                           data_ = reply.data();
                           refreshView();
                           if (followUp) followUp();
                       });
}

void SuccessPage::refreshView() {
    // Without data an empty map stands in, so each text takes its default and the cover's address
    // is empty.
    const Map data = data_.value_or(Map());
    tvTitle_.text(data.text("title", "投稿完成"));
    tvSubtitle_.text(data.text("subTitle", "拉票提升排名，赢取iphone14！"));
    ivCover_.url(data.text("img"));
    tvInvite_.text(data.text("inviteText", DEFAULT_INVITE_TEXT));
    tvBtn_.text(data.text("buttonText", "去拉票"));
}

void SuccessPage::canvass() {
    // With the data at hand no second fetch is made. Otherwise the tap goes on by itself once the
    // fetch succeeds, and a failed one leaves the button ready for another try.
    if (data_) return gotoNextPage();
    fetchPageData([this] { gotoNextPage(); });
}

// Must be called only when `data_` is set, since it is read here without a check.
void SuccessPage::gotoNextPage() {
    const Route route = Route::parse(data_->text("buttonGoto"));
    context_.toast().showLoading();
    httpHelper_.doPost(ErrorToast::On, BUTTON_CLICK_API, clickReport("canvass", feedId_, inviteView_.isTicked()),
                       [this, route](const Reply& reply) {
                           context_.toast().endLoading();
                           if (reply.ok()) context_.navigator().openAndClose(route);
                       });
}

}  // namespace kovira::activities::contributepage
