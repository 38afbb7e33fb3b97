#pragma once

#include <vector>

#include "pages/common/kit.h"
#include "pages/prompts/sharefeed/chat.h"
#include "pages/prompts/sharefeed/empty_data_view.h"

namespace kovira::prompts::sharefeed {

/// Lists the user's recent chats, to share a post into one of them.
class ShareFeedPage {
public:
    explicit ShareFeedPage(Context& context) : context_(context) {}

    void build();

private:
    void initView();
    View navView();
    void initTableView();
    void initData();
    void showEmptyView(bool show);

    Context& context_;
    std::vector<Chat> cellDataList_;
    EmptyDataView emptyView_;
    Label tipLable_ = Label("选择一个聊天").font(14).bold().color(TEXT_FAINT);
    List tableView_;
};

}  // namespace kovira::prompts::sharefeed
