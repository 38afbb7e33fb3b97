/*
 * Lets the user pick one of two notification modes for a room. The ticks are drawn from the stored
 * mode, not from the tap: `choose` sends the mode through the model, which stores it before
 * calling back, and only then are the ticks redrawn and the sheet closed. After a failure the
 * sheet stays open with the old tick.
 */
#include "pages/groups/GroupManager/notify/group_notify_page.h"

namespace kovira::groups::groupmanager {
namespace {

constexpr double TICK_SIDE = 20;

}  // namespace

void GroupNotifyPage::Choice::mark(bool isChosen) {
    label.color(isChosen ? ACCENT : WHITE);
    tick.hidden(!isChosen);
}

void GroupNotifyPage::build() {
    updateUI();
    initView();
}

void GroupNotifyPage::initView() {
    Label title = Label("消息通知接收设置").font(TITLE).align(Center);
    Label cancel = Label("取消").font(ROW_TITLE).color(TEXT_FAINT).align(Center);
    cancel.onTap([this] { context_.navigator().close(); });

    // Title, both choices and cancel have the same weight, so they share the height equally
    // between the dividers.
    VStack contentView{
        title.width(MatchParent).weight(1), divider(), choiceRow(all_, NOTIFY_ALL),         divider(),
        choiceRow(me_, NOTIFY_ME),          divider(), cancel.width(MatchParent).weight(1),
    };
    context_.window().add(contentView.fillParent().padding(0, 0, context_.window().safeArea().bottom, 0));
}

View GroupNotifyPage::choiceRow(Choice& choice, const char* mode) {
    // The text's left margin balances the tick, so that the text itself is centred.
    constexpr double gap = 8;
    // The left margin is 8 + 20 = 28, as much as the right margin of 8 and the tick of 20.
    return HStack{choice.label.font(ROW_TITLE).margins(0, gap, 0, gap + TICK_SIDE),
                  choice.tick.size(TICK_SIDE, TICK_SIDE)}
        .alignChildren(Center)
        .width(MatchParent)
        .weight(1)
        .onTap([this, mode] { choose(mode); });
}

void GroupNotifyPage::updateUI() {
    // Any stored mode other than `NOTIFY_ALL` ticks the second choice, so exactly one is ticked.
    const bool isAll = model_.notifyType(groupId_) == NOTIFY_ALL;
    all_.mark(isAll);
    me_.mark(!isAll);
}

void GroupNotifyPage::choose(const char* mode) {
    model_.request(groupId_, mode, [this] {
        updateUI();
        context_.navigator().close();
    });
}

}  // namespace kovira::groups::groupmanager
