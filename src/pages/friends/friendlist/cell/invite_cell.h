#pragma once

#include "pages/common/kit.h"

namespace kovira::friends::friendlist {

/// The invite strip: four channels for the user's share code, and the way to the full invite sheet.
class InviteCell : public Row {
public:
    explicit InviteCell(Context& context);

    void init(Cell cell);
    void fillData(const Map& row);

private:
    void share(const std::string& channelType);

    Context& context_;
    Array shareModels_;
    List listView_;
};

/// Opens the invite sheet, which reports the source in its analytics.
void showInviteDialog(Context& context, std::string_view source);

}  // namespace kovira::friends::friendlist
