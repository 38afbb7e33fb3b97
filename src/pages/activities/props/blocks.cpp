/*
 * Builds the titles, texts, pictures, buttons and screen column that the prop and pet pages put
 * together. The functions return views that the caller may style further, and the classes wrap a
 * finished view for the same purpose. Nothing is kept between calls.
 */
#include "pages/activities/props/blocks.h"

#include <cmath>

#include "pages/common/avatar.h"
#include "pages/common/scrolling_block.h"

namespace kovira::activities::props {
namespace {

constexpr const char* RIGHT_IMG = "/s1/u/ehbehgfg/ic_right_check.png";
constexpr const char* WRONG_IMG = "/s1/u/ehbehgfg/ic_wrong_check.png";
/// Below every other child of a screen, which keep their room while it has any.
constexpr int FIRST_TO_GIVE = -1;

// With `None` the picture is hidden rather than gone, so its 18 points of width still push the
// text into line with the other notices.
Image markView(NoticeView::Mark mark) {
    return Image(hostImage(mark == NoticeView::Mark::Right ? RIGHT_IMG : WRONG_IMG))
        .size(18, 18)
        .hidden(mark == NoticeView::Mark::None);
}

}  // namespace

Label newTitleView(std::string_view text) {
    return Label(text).font(HEADING).align(Center).margins(28, SIDE_MARGIN, 0, SIDE_MARGIN);
}

Label newDescription(std::string_view text) {
    // Zero lines means no limit, which `newScrollingDescription` needs in order to scroll a long
    // text instead of cutting it.
    return Label(text).font(BODY).bold().color(TEXT_FAINT).lines(0).lineSpacing(3).align(Center).marginSides(30);
}

List newScrollingDescription(const Label& description) {
    // `width` changes the label and the parameter is const, hence the local one.
    Label whole = description;
    return scrollingBlock(whole.width(MatchParent)).priority(FIRST_TO_GIVE);
}

Label newBottomText(std::string_view text) {
    return Label(text).font(14).color(TEXT_FAINT).align(Center).marginSides(SIDE_MARGIN);
}

Image newPlaceholder(std::string_view url) {
    return Image(url).size(150, 113).fit();
}

View newRoomAbovePlaceholder(double weight) {
    constexpr double LEAST = 12;
    return View().weight(weight).minHeight(LEAST);
}

VStack newScreen(Context& context) {
    // The padding is at the bottom alone, so children bring their own side margins.
    return VStack().alignChildren(CenterHorizontal).fillParent().padding(0, 0, context.window().safeArea().bottom, 0);
}

double friendRowGap(const Context& context) {
    return context.isIOS() ? 0 : 27;
}

InfoView::InfoView(const Map& cast)
    : Styled(HStack{roundImage(30).url(cast.text("userAvatar")).marginRight(6),
                    Label(cast.text("userName")).font(HEADING).color(WHITE.withAlpha(0.8))}
                 .alignChildren(CenterVertical)
                 .marginSides(SIDE_MARGIN)) {}

// Lines start at a fixed share of the screen instead of being centred, or texts of different
// length would put their marks in different places. With a `screenWidth` of 375 the left inset is
// floor(112.5) = 112.
NoticeView::NoticeView(const Context& context, Mark mark, std::string_view text)
    : Styled(HStack{markView(mark), Label(text).font(BODY).marginLeft(5)}
                 .alignChildren(CenterVertical)
                 .width(MatchParent)
                 .padding(0, SIDE_MARGIN, 0, std::floor(0.3 * context.device().screenWidth(300)))) {}

// Goes through the private constructor so that one label serves both as the styled view and as
// `label_`, through which `textColor` reaches the text later.
SingleButton::SingleButton(std::string_view text, Color fill)
    : SingleButton(Label(text).font(HEADING).color(BLACK).align(Center)) {
    size(MatchParent, BUTTON_HEIGHT).marginSides(SIDE_MARGIN).radius(BUTTON_RADIUS).background(fill);
}

SingleButton& SingleButton::textColor(Color color) {
    label_.color(color);
    return *this;
}

}  // namespace kovira::activities::props
