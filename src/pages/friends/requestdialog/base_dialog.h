/*
 * Lays out a centred card from top to bottom: title, avatar, name, description and two buttons.
 * The page that holds it sets the texts and tap handlers, and hides the rows it has no use for.
 */
#pragma once

#include "pages/common/avatar.h"
#include "pages/common/kit.h"

namespace kovira::friends::requestdialog {

/// The add-friend pop-up's card, for its page to fill.
struct BaseDialog {
    Label tvTitle = Label().font(TITLE);
    Image ivAvatar = roundImage(75).marginTop(25);
    Label tvName = Label().font(ROW_TITLE).marginTop(12);
    Label tvDesc = Label().font(14).color(TEXT_SECONDARY).lines(2).align(Center).marginTop(8);
    Label tvOk = accentButton().font(16).size(150, 40).marginTop(25);
    Label tvCancel = Label().font(BODY).color(TEXT_SECONDARY).marginTop(15);
    // Has to stay below the views it lists, because members are initialised in the order of their
    // declaration. It swallows taps so that a tap on the card does not count as one on the
    // backdrop, which closes the page.
    VStack dialogContent = VStack{tvTitle, ivAvatar, tvName, tvDesc, tvOk, tvCancel}
                               .alignChildren(CenterHorizontal)
                               .width(MatchParent)
                               .marginSides(38)
                               .padding(28, 20, 30, 20)
                               .gravity(Center)
                               .background(RAISED)
                               .border(1, OUTLINE)
                               .radius(30)
                               .swallowTaps();
};

}  // namespace kovira::friends::requestdialog
