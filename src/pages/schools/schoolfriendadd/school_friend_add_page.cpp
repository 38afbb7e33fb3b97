/*
 * Lays out a sheet with an image and texts above two stacked buttons, then reports that it was
 * shown. The texts come from the map that the opener passed, each with a built-in fallback. One
 * button closes the sheet; the other replaces it with the school search, which gets the same
 * source that the show event names.
 */
#include "pages/schools/schoolfriendadd/school_friend_add_page.h"

#include "pages/common/page_frame.h"
#include "pages/common/pop_show.h"
#include "pages/schools/routes.h"

namespace kovira::schools::schoolfriendadd {
namespace {

constexpr const char* SOURCE = "no_friend_and_no_school";
constexpr double BUTTON_HEIGHT = 60;

}  // namespace

void SchoolFriendAddPage::build() {
    // The buttons are pinned to the bottom of the same ZStack, so longer texts above do not push
    // them down.
    context_.window().add(
        ZStack{promise(), buttons().gravity(Bottom)}.size(MatchParent, HEIGHT).marginSides(SIDE_MARGIN));
    context_.track("school_guide_show", {{"source", SOURCE}});
    reportPopShow(context_, "schoolGuide");
}

View SchoolFriendAddPage::promise() const {
    return VStack{Label(data_.text("title", "填写学校")).font(TITLE).marginTop(36),
                  Image(hostImage("/s1/u/gddcdggeg/ic_school_friend_add.png")).size(160, 120).marginTop(45),
                  Label(data_.text("subtitle", "填写学校，获得更多朋友位")).font(16).marginTop(30),
                  Label(data_.text("desc", "可添加30位朋友，快去填写吧")).font(14).color(TEXT_FAINT).marginTop(8)}
        .alignChildren(CenterHorizontal)
        .width(MatchParent);
}

View SchoolFriendAddPage::buttons() {
    Label fillIn = accentButton(data_.text("btnText", "去填写")).radius(15).onTap([this] { gotoPagePage(); });
    Label cancel =
        Label("取消").font(BUTTON).color(TEXT_SECONDARY).align(Center).onTap([this] { context_.navigator().close(); });
    // Two rows of 60 take 120 of the sheet's 500, and 20 more below them where isIPhoneX() holds.
    return VStack{fillIn.size(MatchParent, BUTTON_HEIGHT), cancel.size(MatchParent, BUTTON_HEIGHT)}
        .width(MatchParent)
        .marginBottom(isIPhoneX(context_) ? 20 : 0);
}

void SchoolFriendAddPage::gotoPagePage() {
    context_.navigator().openAndClose(schoolSearchRoute(SOURCE), Animation::BottomToTop);
}

}  // namespace kovira::schools::schoolfriendadd
