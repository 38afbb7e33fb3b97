#pragma once

#include "pages/common/paging.h"
#include "pages/notifications/http_helper.h"
#include "pages/notifications/reply_bar.h"

namespace kovira::notifications {

/// What has happened around the user's school posts, page by page.
class NotificationPage {
public:
    explicit NotificationPage(Context& context, std::optional<int> maxReplyLength = std::nullopt);

    void onCreate();

private:
    /// The root view, which is attached once the page is set up.
    View initView();
    void initTableView();
    void initEvent();

    void requestData();
    /// Takes a page, and tells whether to ask for the next one at once.
    bool handleData(const Map& data);
    /// Shows the items up to the first load-more item, and holds back those behind it.
    void addCellData(const Array& items);
    void showHeldRows(const Map& loadMoreItem);
    void startReply(const Map& item);
    void postCountEvents();

    Context& context_;
    HttpHelper& httpHelper_ = context_.instance<HttpHelper>();
    VStack contentView_;
    List tableView_;
    ReplyBar replyBar_;

    Array cellDataList_;
    /// The items that wait behind a load-more row.
    Array hideDataList_;
    std::string nextPageParams_;
    /// Until a request has succeeded.
    bool isFirstPage_ = true;
    Paging paging_;
    /// Off after a reply with a load-more item: then only a tap on that row asks for more.
    bool autoLoadMore_ = true;
    bool isRequesting_ = false;
};

}  // namespace kovira::notifications
