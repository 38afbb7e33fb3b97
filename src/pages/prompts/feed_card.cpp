/*
 * Supplies what both activity cards share: the avatar, the frame, the close icon and the question
 * that precedes a card's removal. The frame's size follows from the width that callers take from
 * screenSize.
 */
#include "pages/prompts/feed_card.h"

#include <algorithm>

#include "host/native/basic_alert.h"

namespace kovira::prompts {

Image officialAvatar(double diameter) {
    return Image(hostImage("/s1/u/ejgdaedci/kovira_official_avatar.png")).size(diameter, diameter).round();
}

Size screenSize(Context& context) {
    constexpr double WIDEST = 0.62;
    const Size screen = context.device().screenSize.value_or(context.window().size());
    // A screen of 390 by 844 keeps its width, as 0.62 * 844 is about 523, while one of 1024 by
    // 1366 counts as about 847 wide.
    return {std::min(screen.width, WIDEST * screen.height), screen.height};
}

ZStack cardFrame(double screenWidth) {
    const double width = screenWidth - 25;
    // A screen width of 390 gives a card of 365 by 438.
    return ZStack().size(width, 1.2 * width).gravity(CenterHorizontal).radius(15).clips();
}

Image cardCloseIcon() {
    return Image(hostImage("/s1/u/ejgdaedci/kovira_banner_close3.png"))
        .size(CARD_CLOSE_SIZE, CARD_CLOSE_SIZE)
        .gravity(Top | Right)
        .margins(CARD_CLOSE_INSET, CARD_CLOSE_INSET, 0, 0);
}

void CardDismissal::ask(Context& context, const Map& card) const {
    context.track("feed_activity_close_click", logFields);

    // Passed as the alert's confirm action. The type is read now, but the item function is only
    // called on confirmation, so that it can give the card's position at that time. The context is
    // held by reference and has to outlive the alert.
    const auto dismiss = [&context, type = card.get("type"), item = feedItem] {
        // No handler is passed for the answer, so a failed report does not keep the card in the
        // feed.
        HttpClient(context, "/ext/kovira/").post("notify/popupReport", {{"type", type}});
        // The native app expects this text where other events have their flags.
        context.events().post("FeedBanner_deleteFeed",
                              Map{{KEY_DESTINATIONS, "zyl2native"}, {KEY_EVENT_MESSAGE, item()}});
    };
    const Map alert = card.map("alert");
    BasicAlert{.title = alert.text("title", "屏蔽广告"),
               .message = alert.text("content", defaultMessage),
               .onConfirm = dismiss}
        .show(context);
}

}  // namespace kovira::prompts
