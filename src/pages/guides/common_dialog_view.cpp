/*
 * Builds the prompt dialog that several guide pages share: an image, a title, a subtitle and two
 * buttons on a card over a dimmed screen. The setters fill the member views and return the object
 * itself for chaining. build() comes last, since it puts those views into the card and returns the
 * backdrop.
 */
#include "pages/guides/common_dialog_view.h"

#include <utility>

#include "pages/common/scrolling_block.h"
#include "pages/guides/guide_button.h"

namespace kovira::guides {
namespace {

Label asText(Label label) {
    return label.width(MatchParent).align(Center).lines(100);
}

Label asButton(Label label) {
    return label.size(150, 40).align(Center).radius(BUTTON_RADIUS);
}

}  // namespace

CommonDialogView::CommonDialogView(Context& context, FontWeight conformWeight)
    : context_(context), conform_(accentButton().font({16, conformWeight})) {}

CommonDialogView& CommonDialogView::image(std::string_view url) {
    image_.url(url);
    return *this;
}

CommonDialogView& CommonDialogView::title(std::string_view text) {
    title_.text(text);
    return *this;
}

CommonDialogView& CommonDialogView::subTitle(std::string_view text) {
    subTitle_.text(text);
    return *this;
}

CommonDialogView& CommonDialogView::conform(std::string_view text, std::function<void()> onTap) {
    conform_.text(text).onTap(std::move(onTap));
    return *this;
}

CommonDialogView& CommonDialogView::cancel(std::string_view text, std::function<void()> onTap) {
    cancel_.text(text).onTap(std::move(onTap));
    return *this;
}

View CommonDialogView::build() {
    // The card stays clear of the status bar and the home indicator, still centred on the screen. Texts too long for
    // it scroll between the image and the buttons.
    const double clearance = context_.window().safeArea().centredClearance();
    VStack texts{asText(title_), asText(subTitle_).marginTop(4)};
    VStack card{image_, scrollingBlock(texts.width(MatchParent)).marginTop(15), asButton(conform_).marginTop(35),
                asButton(cancel_).marginTop(10)};
    // Without swallowTaps(), a tap on the card beside its buttons would reach the backdrop's
    // handler and close the page.
    card.alignChildren(CenterHorizontal).padding(40, 35, 10, 35).swallowTaps();
    card.background(GROUND).radius(CARD_RADIUS);

    // The handler captures the context and not this object, which in a chained call is a temporary
    // and gone by the time of a tap.
    return ZStack{card.width(MatchParent).gravity(Center).margins(clearance, 30, clearance, 30)}
        .fillParent()
        .background(BLACK.withAlpha(0.35))
        .onTap([&context = context_] { context.navigator().close(Animation::None); });
}

}  // namespace kovira::guides
