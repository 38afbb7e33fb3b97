#include "pages/prompts/sharefeed/share_feed_cell.h"

#include "host/native/kv_alert.h"
#include "pages/prompts/sharefeed/share_feed_api.h"

namespace kovira::prompts::sharefeed {

void ShareFeedCell::build(Cell cell) {
    cell.add(root_.add(iconView_, nickLabel_.marginLeft(10).weight(1))
                 .alignChildren(CenterVertical)
                 .width(MatchParent)
                 .padding(10, 20, 10, 20));
}

void ShareFeedCell::fillData(const Chat& chat) {
    iconView_.url(chat.avatar);
    nickLabel_.text(chat.name);
    root_.onTap([this, chat] { confirm(chat); });
}

void ShareFeedCell::confirm(const Chat& chat) {
    if (chat.userId.empty()) return;
    // The action keeps its own copy of the chat: by the time it is chosen, this cell may show another.
    KVAlert(context_)
        .setAlert("将Kovira分享给 " + chat.name + " ", "", AlertStyle::Alert)
        .addAction("取消")
        .addAction("确定", ActionStyle::Default, [this, chat] { share(chat); })
        .show();
}

void ShareFeedCell::share(const Chat& chat) {
    auto& api = context_.instance<ShareFeedApi>();
    context_.track("share_content",
                   {{"feed_id", api.feedId()}, {"channel", chat.groupTypeString()}, {"remote_id", chat.userId}});
    api.request(chat.userId, chat.chatType, [this](bool success) {
        if (success) postEvent(context_, SHARE_FEED_PAGE_CLOSE, ALL_RUNTIMES, Map());
    });
}

}  // namespace kovira::prompts::sharefeed
