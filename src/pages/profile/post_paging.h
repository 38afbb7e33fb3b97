#pragma once

#include <string>

#include "host/value/value.h"
#include "pages/common/paging.h"

namespace kovira::profile {

/// How far a list of posts has got: the cursor and `remain` of the last page that came, under the one paging rule.
class PostPaging {
public:
    explicit PostPaging(bool remain = false) : remain_(remain), rule_(remain) {}

    /// Takes a page that has come. Tells whether to ask for the next page at once.
    bool take(const Map& page) {
        nextPageParams_ = page.text("nextPageParams");
        remain_ = page.integer("remain") == 1;
        return rule_.askAtOnceAfter(remain_, !page.array("list").empty());
    }
    /// A refresh: the rule counts afresh.
    void restart() { rule_.restart(remain_); }
    void setNextPageParams(std::string cursor) { nextPageParams_ = std::move(cursor); }

    const std::string& nextPageParams() const { return nextPageParams_; }
    /// What the server said of the last page.
    bool remain() const { return remain_; }
    /// Whether a tile near the end may ask for the next page.
    bool hasMore() const { return rule_.hasMore(); }

private:
    std::string nextPageParams_;
    bool remain_;
    Paging rule_;
};

}  // namespace kovira::profile
