/*
 * Collects ids from records and joins them into one text.
 */
#include "pages/common/join_ids.h"

namespace kovira {

std::vector<std::string> idsOf(const std::vector<Map>& records, std::string_view key,
                               const std::function<bool(const Map&)>& isWanted) {
    std::vector<std::string> ids;
    for (const Map& record : records) {
        // Without a filter every record counts.
        if (!isWanted || isWanted(record)) ids.push_back(record.text(key));
    }
    return ids;
}

std::string joinIds(const std::vector<std::string>& ids) {
    std::string joined;
    for (const std::string& id : ids) {
        joined += id + ",";
    }
    // Each id brought a comma, so the last one goes. An empty list has none, and `pop_back` on an
    // empty string is undefined.
    if (!ids.empty()) joined.pop_back();
    return joined;
}

std::string joinNonEmptyIds(std::vector<std::string> ids) {
    // Works on its own copy, so the caller's ids stay as they are.
    std::erase(ids, "");
    return joinIds(ids);
}

}  // namespace kovira
