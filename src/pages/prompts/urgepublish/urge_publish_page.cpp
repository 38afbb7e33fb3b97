#include "pages/prompts/urgepublish/urge_publish_page.h"

#include <algorithm>

#include "pages/common/join_ids.h"
#include "pages/common/page_frame.h"
#include "pages/common/toast.h"
#include "pages/prompts/urgepublish/friend_cell.h"

namespace kovira::prompts::urgepublish {
namespace {

constexpr const char* URGE_PUBLISH_API = "/ext2/kovira/feed/recallFriend";
constexpr const char* TYPE_PIC = "type_pic";

}  // namespace

void UrgePublishPage::build() {
    const Map input = context_.window().extraInitMap();
    list_ = input.array("list").maps();
    const Label title = Label(input.text("title", "想看谁发Kovira？"))
                            .font(16)
                            .bold()
                            .gravity(CenterHorizontal)
                            .margins(30, SIDE_MARGIN, 0, SIDE_MARGIN);
    tvConfirm_.text(input.text("btnText", "戳ta更新")).onTap([this] { urgePublish(); });
    context_.window().add(ZStack{title, collectionView_.fillParent().margins(70, 5, 140, SIDE_MARGIN),
                                 tvConfirm_.gravity(Bottom).margins(0, SIDE_MARGIN, 40, SIDE_MARGIN)}
                              .fillParent()
                              .marginTop(context_.window().safeArea().top));
    initAdapter();
    updateConfirmBtn();
    context_.track("urgeupdate_window_show");
}

void UrgePublishPage::initAdapter() {
    collectionView_.layout(columnsLayout(context_, COLUMNS))
        .rowCount([this] { return std::ssize(list_); })
        .cell<FriendCell>(
            TYPE_PIC, [this](FriendCell& cell, int row) { cell.fillData(list_[row - 1]); },
            context_.device().screenWidth(800))
        .onSelect([this](int row) { toggle(row); });
    PullToClose().watch(context_, collectionView_);
}

void UrgePublishPage::toggle(int row) {
    Map& person = list_[row - 1];
    person.put(KEY_IS_SELECT, isSelected(person) ? 0 : 1);
    updateConfirmBtn();
    collectionView_.reloadRow(row);
}

void UrgePublishPage::updateConfirmBtn() {
    const bool isActive = hasSelection();
    tvConfirm_.background(isActive ? ACCENT : OUTLINE).color(isActive ? BLACK : WHITE);
}

bool UrgePublishPage::hasSelection() const {
    return std::ranges::any_of(list_, isSelected);
}

std::string UrgePublishPage::getSelectIds() const {
    return joinIds(idsOf(list_, "id", isSelected));
}

void UrgePublishPage::urgePublish() {
    if (!hasSelection()) return;
    const Map params{{"friendIds", getSelectIds()}, {"pageSource", "alert"}};
    context_.toast().showLoading();
    HttpClient(context_).post(URGE_PUBLISH_API, params, [this](const HttpResult& result) {
        context_.toast().endLoading();
        toastReply(context_, result);
        if (result.success) context_.navigator().close();
    });
}

}  // namespace kovira::prompts::urgepublish
