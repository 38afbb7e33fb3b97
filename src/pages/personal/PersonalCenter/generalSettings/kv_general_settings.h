#pragma once

#include "pages/common/kit.h"

namespace kovira::personal::personalcenter::groups {

/// The server's groups of settings. It asks for them once, and takes back each group in which a switch was saved.
class KVGeneralSettings {
public:
    explicit KVGeneralSettings(Context& context) : context_(context) {}

    void build();

private:
    void settingListRequest();
    void gotoPagePage(int row);
    void takeBack(const Map& group);
    std::optional<int> rowOf(const Map& group) const;

    Context& context_;
    Array listData_;
    List listView_;
    /// The row of the group opened last.
    std::optional<int> gotoRow_;
};

}  // namespace kovira::personal::personalcenter::groups
