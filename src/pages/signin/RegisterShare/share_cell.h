#pragma once

#include "pages/common/kit.h"

namespace kovira::signin::registershare {

/// One invitation that the user is asked to send.
struct CellData {
    std::string numberText;
    // What the row says before and after its share was counted.
    std::string unselectDesc;
    std::string selectDesc;
    bool share = false;
};

/// An invitation: black while it is to be sent, then faded into the card.
class ShareCell : public Row {
public:
    void init(Cell cell);
    void fillData(const CellData& data);

private:
    ZStack rootView_;
    Label titleView_ = Label().font(15).bold();
    Label infoView_ = Label().font(15).bold().lines(2);
    Image imageview_ = Image().size(45, 45);
};

}  // namespace kovira::signin::registershare
