/*
 * Reverses reply rows for display, shifts a list's offset when rows are added above, and on iOS
 * closes the sheet after a long enough pull. One flag covers both ways of closing, so only the
 * first such pull counts.
 */
#include "pages/postinteraction/feedcomment/page/feed_comment_tools.h"

#include <utility>
#include <vector>

namespace kovira::postinteraction::feedcomment {
namespace {

constexpr double CLOSE_THRESHOLD_Y = 80;

}  // namespace

Array lastFirst(const Array& rows) {
    // One pass: putting each at the top in turn would move all those before it.
    const std::vector<Map> maps = rows.maps();
    Array reversed;
    for (auto row = maps.rbegin(); row != maps.rend(); ++row) {
        reversed.add(*row);
    }
    return reversed;
}

void FeedCommentTools::closeOnPull(List& list) {
    if (context_.isIOS()) list.onScroll([this](double offset) { iOSScrollCloseCallback(offset); });
}

void FeedCommentTools::showRowsOnTop(List& list, int count, double height) const {
    if (!context_.isIOS()) return list.insertRows(1, count);
    // The reload must come first, so that the taller content exists; twenty likes of 65 then move
    // the offset by 1300.
    list.reload();
    list.scrollToOffset(list.offset() + height);
}

void FeedCommentTools::iOSScrollCloseCallback(double offset) {
    // An offset of -80 does nothing, -81 closes. `||` stops before the exchange, so a shorter pull
    // leaves the flag unset.
    if (offset >= -CLOSE_THRESHOLD_Y || std::exchange(isQuit_, true)) return;
    if (isSubView_) {
        postEvent(context_, "FEED_COMMENT_LIKE_ZYL_CLOSE", NATIVE + ZYL);
    } else {
        context_.navigator().close();
    }
}

}  // namespace kovira::postinteraction::feedcomment
