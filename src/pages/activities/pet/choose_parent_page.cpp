/*
 * Lets the user choose partners for a pet and sends them an application. The reply to the first
 * request decides what goes under the title: the grid with its button, the empty view, or another
 * page altogether. The choice is kept as a `LOCAL_SELECT` mark in the entries of `listData_`,
 * which the cells, the count and the final request all read. `toggle` is the one place that
 * changes a mark after loading.
 */
#include "pages/activities/pet/choose_parent_page.h"

#include <algorithm>

#include "pages/activities/pet/user_cell.h"
#include "pages/common/join_ids.h"
#include "pages/common/page_frame.h"

namespace kovira::activities::pet {
namespace {

constexpr const char* REUSEID_PARENT = "REUSEID_PARENT";
constexpr int COLUMNS = 3;
constexpr double GRID_MARGIN = 5;
constexpr double ITEM_HEIGHT = 151;
/// The bottom line, where there is one, takes its room from the grid.
constexpr double GRID_HEIGHT = 333;
constexpr double BOTTOM_TEXT_HEIGHT = 29;

}  // namespace

void ChooseParentPage::build() {
    context_.window().add(contentView_.add(props::newTitleView("选择合养人").color(INK)));
    initData();
}

void ChooseParentPage::initData() {
    httpHelper_.doPost(ErrorToast::On, "/ext2/kovira/pet/activity/propPartnerList", {{"petId", petId_}},
                       [this](const Reply& reply) {
                           if (!reply.ok()) return initInviteEmptyView();
                           onPartners(reply.data());
                       });
}

void ChooseParentPage::onPartners(const Map& data) {
    listData_ = data.array("partnerList");
    if (listData_.empty()) {
        const std::string inviteGoto = data.text("inviteGoto");
        if (inviteGoto.empty()) return initInviteEmptyView();
        // With no partners to show, the invite page takes this one's place; the empty view is for
        // a reply without its address.
        return context_.navigator().openAndClose(Route::parse(inviteGoto));
    }
    // Everyone without a pet starts out chosen. This has to precede `initListView`, which colours
    // the button by the count.
    for (Map& partner : listData_.maps()) {
        if (partner.integer("hasPet") == 0) partner.put(LOCAL_SELECT, 1);
    }
    initListView(data.text("bottomText"));
}

void ChooseParentPage::initListView(const std::string& bottomText) {
    initAdapter();
    // With a bottom line the grid gets 333 - 29 = 304, so the two together still take 333.
    listView_.size(MatchParent, bottomText.empty() ? GRID_HEIGHT : GRID_HEIGHT - BOTTOM_TEXT_HEIGHT)
        .margins(24, GRID_MARGIN, 0, GRID_MARGIN);
    contentView_.add(
        listView_,
        props::newBottomText(bottomText).color(INK.withAlpha(0.5)).height(BOTTOM_TEXT_HEIGHT).gone(bottomText.empty()),
        newOkBtn().marginTop(12));
}

void ChooseParentPage::initAdapter() {
    const auto& screen = context_.device().screenSize;
    // A screen 390 wide gives cells of (390 - 10) / 3, about 126.7. An unknown size gives 300 / 3
    // = 100.
    const double itemWidth = (screen ? screen->width - 2 * GRID_MARGIN : 300) / COLUMNS;
    if (context_.isIOS()) listView_.cellSize([itemWidth](Index) { return Size{itemWidth, ITEM_HEIGHT}; });
    const auto fill = [this](UserCell& cell, int row) { cell.setData(listData_.map(row)); };
    listView_.layout(columnsLayout(context_, COLUMNS))
        .rowCount([this] { return listData_.size(); })
        .cell<UserCell>(REUSEID_PARENT, fill, itemWidth, props::friendRowGap(context_))
        .onSelect([this](int row) { toggle(listData_.map(row)); });
}

View ChooseParentPage::newOkBtn() {
    props::SingleButton okBtn("确定", ACCENT);
    // The colour is set only once, and stays right: `toggle` turns away partners who have a pet
    // and keeps the last chosen one, so a count of 0 stays 0 and any other stays above it.
    if (selectCount() == 0) okBtn.background({238, 238, 238}).textColor(BLACK.withAlpha(0.2));
    return okBtn.onTap([this] { confirm(); });
}

void ChooseParentPage::initInviteEmptyView() {
    contentView_.add(VStack{Image(hostImage("/s1/u/ehbehgfg/ic_no_parent_placeholder_dark.png")).size(100, 100),
                            Label("暂无合养人").font(props::HEADING).color(INK).marginTop(16),
                            props::newBottomText("快去邀请吧").color(INK.withAlpha(0.5)).margins(6, 0, 40, 0)}
                         .alignChildren(Center)
                         .width(MatchParent)
                         .weight(1));
}

// Taken by value, yet the mark has to reach `listData_`, so this relies on a copied map sharing
// its content with the list's entry.
void ChooseParentPage::toggle(Map partner) {
    if (hasPet(partner)) return context_.toast().show("ta已经有宠物啦");
    // The last chosen partner cannot be taken back, so there is still someone to apply to.
    if (isChosen(partner) && selectCount() == 1) return;
    partner.put(LOCAL_SELECT, isChosen(partner) ? 0 : 1);
    // The cells are filled from the marks, so the change shows only after a reload.
    listView_.reload();
}

void ChooseParentPage::confirm() {
    const std::string remoteIds = getSelectId();
    // `waiting_` keeps further taps from sending the application twice. The ids are empty when
    // nobody can be chosen, and then the greyed button does nothing.
    if (waiting_ || remoteIds.empty()) return;
    waiting_ = true;
    context_.toast().showLoading();
    httpHelper_.doPost(ErrorToast::On, "/ext2/kovira/pet/activity/applyPartnerV2",
                       {{"petId", petId_}, {"remoteIds", remoteIds}}, [this](const Reply& reply) {
                           context_.toast().endLoading();
                           // Cleared on a refusal too, so that the user can confirm again.
                           waiting_ = false;
                           // The client has told of a refusal.
                           if (!reply.ok()) return;
                           toastUnlessEmpty(context_, reply.message);
                           context_.navigator().close();
                       });
}

int ChooseParentPage::selectCount() const {
    return static_cast<int>(std::ranges::count_if(listData_.maps(), isChosen));
}

// Uses the same test as `selectCount`, so the ids are empty just when the count is 0, provided
// that each chosen entry has an id.
std::string ChooseParentPage::getSelectId() const {
    return joinIds(idsOf(listData_.maps(), "userId", isChosen));
}

}  // namespace kovira::activities::pet
