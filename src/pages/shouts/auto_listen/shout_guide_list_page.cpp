/*
 * Builds a guide of title, demo video in a drawn phone, tick box and button. The other parts have
 * fixed heights, and phoneFrame() gives the video what they leave of pageHeight(). A cover image
 * lies over the video until it starts. The button reads the box: ticked, it hands over to
 * `AutoListen`; unticked, it closes the page and logs the refusal.
 */
#include "pages/shouts/auto_listen/shout_guide_list_page.h"

#include <cmath>

#include "pages/common/pop_show.h"
#include "runtime/nuv/interp.h"

namespace kovira::shouts {
namespace {

// The page from top to bottom. The video gets the height that these leave.
constexpr double TITLE_HEIGHT = 26;
// Counts down to the phone's screen, not to its rim.
constexpr double FRAME_TOP = 41;
constexpr double FRAME_BOTTOM = 24;
constexpr double SWITCH_HEIGHT = 22;
constexpr double BUTTON_TOP = 33;
constexpr double BUTTON_HEIGHT = 60;

// The phone's screen and its rim, as the mask was drawn.
constexpr Size MASK_SCREEN{225, 485};
constexpr double MASK_RIM = 9;

}  // namespace

void ShoutGuideListPage::build() {
    nuv::println(input_);
    Label title = Label(inputText("title", "朋友锁屏也能听到你的声音")).font(TITLE).height(TITLE_HEIGHT);
    Label complete = accentButton("去试试").size(buttonWidth(context_), BUTTON_HEIGHT).radius(15);
    // On Android, the title's own margin clears the status bar. Any lower, the frame's rim would push the button out.
    const double topInset = context_.isIOS() ? context_.window().safeArea().top : 0;

    // phoneFrame() subtracts the heights and margins of these rows. A row that is added or resized
    // here must be counted there too, or the video keeps room that is no longer free.
    context_.window().add(VStack{title.marginTop(titleTop()).marginSides(SIDE_MARGIN), phoneFrame(),
                                 switch_.height(SWITCH_HEIGHT).marginSides(SIDE_MARGIN),
                                 complete.margins(BUTTON_TOP, 0, buttonBottom(), 0).onTap([this] { completeAction(); })}
                              .alignChildren(CenterHorizontal)
                              .width(MatchParent)
                              .marginTop(topInset));

    playDemo();
    reportPopShow(context_, "audioGuide", {{"extra", ""}, {"isZyl", "1"}});
    autoListen_.logShowPage();
}

// The screen without its status bar, and on iOS without 13 more. There a bar under 25 counts as
// 30: if the screen measures 896, a bar of 20 leaves 896 - (30 + 13) = 853, and one of 44 leaves
// 839.
double ShoutGuideListPage::pageHeight() const {
    const Device& device = context_.device();
    if (!context_.isIOS()) return std::floor(device.screenHeight(713)) - device.statusBarHeight;
    const double statusBar = device.statusBarHeight < 25 ? 30 : device.statusBarHeight;
    return std::floor(device.screenHeight(896)) - (statusBar + 13);
}

// Works back from the free height, which sets the mask's scale and through it the width and the
// rim, so the phone keeps its proportions. On iOS, with a page of 853 and no home indicator, 29 +
// 26 + 41 = 96 go above and 24 + 22 + 33 + 60 + 20 = 159 below. That leaves 598, a scale of about
// 1.23, a width of about 277 and a rim of about 11.
View ShoutGuideListPage::phoneFrame() {
    nuv::println(Map{{"pageHeight", pageHeight()}});
    const double above = titleTop() + TITLE_HEIGHT + FRAME_TOP;
    const double below = FRAME_BOTTOM + SWITCH_HEIGHT + BUTTON_TOP + BUTTON_HEIGHT + buttonBottom();
    const double height = pageHeight() - above - below;
    const double scale = height / MASK_SCREEN.height;
    const double width = MASK_SCREEN.width * scale;
    const double rim = MASK_RIM * scale;

    // The mask comes last, to lie over video and cover, and reaches one rim beyond them on each
    // side. The top margin gives up that rim, so the video itself starts 41 below the title.
    return ZStack{videoView_.size(width, height), coverImageView_.size(width, height).radius(25),
                  Image(hostImage("/s1/u/ffdjfcjaj/img_guide_phoneMask2.png")).fillParent()}
        .alignChildren(Center)
        .size(width + 2 * rim, height + 2 * rim)
        .margins(FRAME_TOP - rim, 0, FRAME_BOTTOM + rim, 0);
}

// Runs as the initializer of `switch_`, so it may use only members declared before that one, such
// as `input_`. The order in the class has to stay that way.
TickRow ShoutGuideListPage::switchRow() const {
    return {Label(inputText("tabText", "自动收听朋友喊话Kovira")).font(BODY).height(SWITCH_HEIGHT),
            {.tickedIcon = hostImage("/s1/u/cfcjefjej/icon_select@3x.png"),
             .untickedIcon = hostImage("/s1/u/cfcjefjej/icon_unselect@3x.png"),
             .startsTicked = input_.integer("tabSwitch") == 1,
             .wordsFlip = false}};
}

/// An empty text counts as absent.
std::string ShoutGuideListPage::inputText(std::string_view key, std::string_view fallback) const {
    const std::string text = input_.text(key);
    return text.empty() ? std::string(fallback) : text;
}

void ShoutGuideListPage::playDemo() {
    const std::string url = input_.text("resourceUrl");
    if (url.empty()) return;
    // The cover goes once the clip has started, so a slow clip shows a picture and not a blank
    // frame. Without a URL it stays for good.
    videoView_.repeatCount(KVVideoView::FOREVER)
        .src(url)
        .setDidStartCallback([this] { coverImageView_.hidden(); })
        .play();
}

void ShoutGuideListPage::completeAction() {
    nuv::println(Map{{"completeAction", switch_.isTicked()}});
    // Ticked, the page stays open until the server agrees, as `AutoListen` does the closing.
    // Unticked, nothing is posted.
    if (switch_.isTicked()) return autoListen_.switchOn();
    context_.navigator().close();
    autoListen_.logOpenSettingPage(/*isPermitted=*/false);
}

void guideMain(Context& context) {
    nuv::println("ShoutGuideListPage main");
    context.make<ShoutGuideListPage>().build();
}

}  // namespace kovira::shouts
