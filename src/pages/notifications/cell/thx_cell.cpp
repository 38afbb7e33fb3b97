/*
 * Fills the row from the item's `source` map and, on a tap, posts that record's `notifyId`. A
 * success writes `contentStatus` 0 into the record, so that `awaitsThanks` turns down a further
 * tap.
 */
#include "pages/notifications/cell/thx_cell.h"

namespace kovira::notifications {
namespace {

constexpr const char* SCHOOL_REPLY_API = "/ext/kovira/notify/schoolReply";

}  // namespace

void ThxCell::init(Cell cell) {
    cellView_.init(cell);
    cellView_.button().onTap([this] { thank(); });
}

void ThxCell::fillData(const Map& item) {
    record_ = item.map("source");
    cellView_.fillData(record_);
}

void ThxCell::thank() {
    if (!awaitsThanks(record_)) return;
    const Map params{{"notifyId", record_.text("notifyId")}};
    httpHelper_.doPost(ErrorToast::Off, SCHOOL_REPLY_API, params,
                       [this, thanked = record_](const Reply& reply) mutable {
                           toastUnlessEmpty(context_, reply.message);
                           if (!reply.ok()) return;
                           thanked.put("contentStatus", 0);
                           // The row may show another record by the time the reply comes, and then
                           // it must not be redrawn.
                           if (thanked.isSame(record_)) cellView_.fillData(record_);
                       });
}

}  // namespace kovira::notifications
