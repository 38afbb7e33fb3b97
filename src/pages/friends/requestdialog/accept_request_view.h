#pragma once

#include <array>

#include "pages/common/avatar.h"
#include "pages/common/kit.h"

namespace kovira::friends::requestdialog {

/// One line on how two users are connected.
class RecView {
public:
    /// An empty map takes the line away.
    void fillData(const Map& tag);
    View view() const { return contentView_; }

private:
    Image ivRec_ = Image().size(17, 17).marginRight(8);
    Label tvRec_ = Label().font(14).color(TEXT_SECONDARY);
    HStack contentView_ = HStack{ivRec_, tvRec_}.alignChildren(Center).width(MatchParent).gone();
};

/// The accept pop-up's panel, for its page to fill.
struct AcceptRequestView {
    explicit AcceptRequestView(const PageWindow& window);

    Label tvTitle = Label().font(TITLE);
    Image ivAvatar = roundImage(130);
    Label tvName = Label().font(HEADLINE);
    Label tvSchool = Label().font(14).color(TEXT_FAINT);
    Label tvReason = Label().font(BODY).lines(0).align(Center);
    VStack reasonContainer;
    std::array<RecView, 3> recViews;
    Label tvOk = accentButton().radius(BUTTON_RADIUS);
    Label tvCancel = Label().font(16).color(TEXT_SECONDARY).align(Center);
    VStack contentView;

private:
    /// The room between the panel's elements, which depends on the screen's height.
    struct Spacing {
        double gap;
        double aboveName = 18;
        double aboveReason = 14;
        double belowLine = 10;
        double cancelHeight = 50;
    };

    View newTopContainer(const Spacing& spacing);
    View newBottomContainer(const Spacing& spacing);
};

}  // namespace kovira::friends::requestdialog
