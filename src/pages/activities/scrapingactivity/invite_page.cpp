/*
 * Shows the invitation sheet, filled from the window's init map, and runs its button. A tap is
 * logged first. With the box unticked it goes straight to the route in `buttonGoto`. With the box
 * ticked it posts the invitation and moves on only after an ok reply, so both paths end in the
 * same route step.
 */
#include "pages/activities/scrapingactivity/invite_page.h"

#include "pages/activities/scrapingactivity/common.h"
#include "pages/common/avatar.h"
#include "pages/common/join_ids.h"
#include "pages/common/toast.h"

namespace kovira::activities::scrapingactivity {
namespace {

constexpr double AVATAR_SIZE = 105;
/// From one avatar's left edge to the next one's, so that they overlap.
constexpr double AVATAR_STEP = 81;

// Each value is turned into text first, because the ids are handed on as strings whatever type
// they have in the array.
std::string joinWithCommas(const Array& values) {
    std::vector<std::string> ids;
    for (const Value& id : values) {
        ids.push_back(id.toText());
    }
    return joinIds(ids);
}

}  // namespace

void InvitePage::build() {
    Image logo = Image(hostImage("/s1/u/ehbehgfg/ic_invite_title_logo.png")).size(240, 70).margins(14, 0, 14, 0);
    context_.window().add(VStack{grabBar(WHITE.withAlpha(0.6)), logo, newContentView()}
                              .alignChildren(CenterHorizontal)
                              .fillParent()
                              .maxHeight(HEIGHT)
                              .gravity(Bottom)
                              .background(RED));
    popShow(context_);
}

View InvitePage::newContentView() {
    Label subtitle = Label(data_.text("subTitle")).font(ROW_TITLE).color(INK).lines(2).align(Center);
    Label button = redButton(data_.text("buttonText", "去看看")).onTap([this] { proceed(); });
    // The subtitle takes the height left over by its siblings, which keeps the tick row and the
    // button at the bottom whatever the length of the text.
    return VStack{newBubble(), newAvatarRow().marginTop(10), subtitle.weight(1).marginSides(30),
                  checkRow_.padding(8, SIDE_MARGIN, 8, SIDE_MARGIN), button.width(MatchParent).margins(10, 30, 44, 30)}
        .alignChildren(CenterHorizontal)
        .fillParent()
        .padding(36, 0, 0, 0)
        .background(CREAM)
        .topRadius(30);
}

View InvitePage::newBubble() const {
    Label title = Label(data_.text("title")).font(BODY).bold().color(INK).align(Center);
    return ZStack{Image(hostImage("/s1/u/ehbehgfg/ic_invite_chat_dialog.png")).fillParent(),
                  title.size(MatchParent, 42).marginSides(SIDE_MARGIN)}
        .size(260, 50);
}

// Avatars lie in one stack and are spread by their left margin alone. At a width of 105 and a step
// of 81, three of them start at 0, 81 and 162, overlap by 24 and span 267.
View InvitePage::newAvatarRow() const {
    const Array avatars = data_.array("avatars");
    ZStack row;
    // Array positions count from 1, so the loop includes `size()`, and the margin uses `index - 1`
    // to put the first avatar at 0.
    for (int index = 1; index <= avatars.size(); ++index) {
        Image avatar = roundImage(AVATAR_SIZE).background(AVATAR_BLANK).border(4, WHITE);
        row.add(avatar.url(avatars.text(index)).marginLeft(AVATAR_STEP * (index - 1)));
    }
    return row.height(AVATAR_SIZE);
}

// Runs while `checkRow_` is being initialized and reads `data_`, so `data_` must stay declared
// before `checkRow_` in the class.
TickRow InvitePage::newCheckRow() const {
    return TickRow(Label(data_.text("checkText", "邀请我的朋友一起打榜")).font(14).color(INK_SECONDARY),
                   {.tickedIcon = hostImage("/s1/u/ehbehgfg/ic_invite_checkd.webp"),
                    .untickedIcon = hostImage("/s1/u/ehbehgfg/ic_invite_uncheckd.webp")});
}

// The click is logged before the branch, so it counts on both paths and records the tick as it was
// at the tap.
void InvitePage::proceed() {
    logClick();
    if (!checkRow_.isTicked()) return openButtonRoute();

    context_.toast().showLoading();
    httpHelper_.doPost(ErrorToast::On, "/ext2/kovira/guaguale/activity/inviteFriend", {{"scene", data_.text("scene")}},
                       [this](const Reply& reply) {
                           // The loading toast ends before the reply is looked at, so it goes away
                           // on failure too. The sheet then stays open and the button can be
                           // tapped again.
                           context_.toast().endLoading();
                           if (reply.ok()) openButtonRoute();
                       });
}

void InvitePage::logClick() const {
    context_.track("guaguale_invite_create_window_click", {{"invite_id", joinWithCommas(data_.array("userids"))},
                                                           {"is_send_friend", checkRow_.isTicked() ? "1" : "0"}});
}

void InvitePage::openButtonRoute() {
    context_.navigator().openAndClose(Route::parse(data_.text("buttonGoto")));
}

}  // namespace kovira::activities::scrapingactivity
