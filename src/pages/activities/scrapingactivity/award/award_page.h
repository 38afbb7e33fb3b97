#pragma once

#include "pages/activities/scrapingactivity/common.h"
#include "pages/common/kit.h"
#include "pages/common/paging.h"

namespace kovira::activities::scrapingactivity {

/// One prize of a scratch card, and the users who scratched it, a page at a time.
class AwardPage {
public:
    explicit AwardPage(Context& context) : context_(context) {}

    void build();

private:
    /// Sends nothing while a request is out, or once the list is complete.
    void requestApiData(const BaseHttpHelper::Callback& handle);
    void handleInitData(const Reply& reply);
    void handleLoadMore(const Reply& reply);
    /// Appends a successful page, and asks on at once after one that brought nothing new.
    void addToList(const Map& page);
    void loadMore();

    void initDataView(const Map& data);
    View newPrizeBox(const Map& prize);
    List newTableView();

    Context& context_;
    BaseHttpHelper httpHelper_ = apiClient(context_);
    Map pageData_ = context_.window().extraInitMap();
    Array awardList_;
    std::string transmit_;
    Paging paging_;
    bool loadingData_ = false;

    VStack contentView_;
    /// Over the list while it holds no row.
    View emptyView_;
    List tableView_;
};

}  // namespace kovira::activities::scrapingactivity
