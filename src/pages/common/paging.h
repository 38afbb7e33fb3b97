#pragma once

namespace kovira {

/// The one rule by which every paged list asks for more: it never stalls and never loops.
///
/// While the server says more remain, a list asks for its next page as its own trigger says: mostly when a row near
/// its end (or, for a list that shows older rows above, near its top) is about to appear. A successful page that adds
/// no rows would leave a short list waiting for a scroll that cannot come: it is followed at once by the request that
/// the trigger would have sent next. A server that always says more and sends nothing would then be asked without end,
/// so after `MAX_FRUITLESS_PAGES` such pages in a row the list asks no more until it is refreshed. A page that brings
/// rows is never fruitless, whatever cursor it hands back: a list that pages by number may have none at all.
///
/// The list keeps its own cursor, page number, in-flight mark and failure path; this only decides when to ask.
class Paging {
public:
    static constexpr int MAX_FRUITLESS_PAGES = 10;

    /// `hasMore`: whether a row near the end may ask before any page has said.
    explicit Paging(bool hasMore = true) : hasMore_(hasMore) {}

    /// After a successful page. Tells whether to ask for the next page at once, without waiting for the trigger.
    bool askAtOnceAfter(bool moreRemain, bool addedRows) {
        fruitlessPages_ = addedRows ? 0 : fruitlessPages_ + 1;
        hasMore_ = moreRemain && fruitlessPages_ < MAX_FRUITLESS_PAGES;
        return hasMore_ && !addedRows;
    }

    /// Whether a row near the end may ask for the next page.
    bool hasMore() const { return hasMore_; }

    /// A refresh: the count starts again, and whether more remain is the next page's to say.
    void restart(bool hasMore = true) {
        fruitlessPages_ = 0;
        hasMore_ = hasMore;
    }

private:
    int fruitlessPages_ = 0;
    bool hasMore_;
};

}  // namespace kovira
