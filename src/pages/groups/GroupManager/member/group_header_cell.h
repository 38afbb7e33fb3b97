#pragma once

#include "pages/common/kit.h"

namespace kovira::groups::groupmanager {

/// The three buttons above a room's people: its settings, the user's notification mode, and inviting friends.
class GroupHeaderCell : public Row {
public:
    explicit GroupHeaderCell(Context& context) : context_(context) {}

    void build(Cell cell);
    void fillData(const Map& row);

private:
    void handleSettingGoto();
    void handleNotifyGoto();
    void handleShareGoto();
    /// The route that opens another entry of this bundle as a sheet.
    Route sheetRoute(std::string_view module, const Map& input) const;

    Context& context_;
    std::string groupId_;
    std::string groupName_;
};

}  // namespace kovira::groups::groupmanager
