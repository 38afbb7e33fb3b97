/*
 * Builds the panel of an alert or a sheet from plain content, in an iOS or an Android look.
 * `alertView` picks one of four builders by style and platform, then places the result in the
 * window. The builders share small pieces such as `paragraph`, `button` and `panel`; the two
 * sheets also share `sheetChoices`, which takes the platform's row as a function. Nothing here
 * keeps state: a tap calls the handler that the action carries.
 */
#include "host/native/alert_view.h"

#include <algorithm>
#include <utility>

#include "host/list/scrolling_block.h"
#include "host/native/palette.h"
#include "host/value/text.h"
#include "host/view/label.h"
#include "host/view/stack.h"

namespace kovira {
namespace {

using Actions = std::vector<AlertAction>;

constexpr Color IOS_BLUE{10, 132, 255};
constexpr Color RED{255, 69, 58};
constexpr double HAIRLINE = 0.5;
constexpr double IOS_RADIUS = 14;
constexpr double SHEET_GAP = 8;
constexpr double ALERT_GAP = 20;
constexpr double WIDEST_SHEET = 480;

bool isCancel(const AlertAction& action) {
    return action.style == ActionStyle::Cancel;
}

// Decides whether a title may share a row with another on iOS: a count of 7 passes, 8 does not.
bool fitsHalfAnAlert(const AlertAction& action) {
    constexpr int MOST_CHARACTERS = 7;
    return characterCount(action.title) <= MOST_CHARACTERS;
}

// Stable, so that the actions behind the cancelling one keep the page's order: A, Cancel, B
// becomes Cancel, A, B.
Actions cancelFirst(Actions actions) {
    std::stable_partition(actions.begin(), actions.end(), isCancel);
    return actions;
}

// The negated test puts the cancelling action in the second part: Cancel, A, B becomes A, B,
// Cancel.
Actions cancelLast(Actions actions) {
    std::stable_partition(actions.begin(), actions.end(), std::not_fn(isCancel));
    return actions;
}

Label paragraph(const std::string& text) {
    return Label(text).lines(0).lineSpacing(2).width(MatchParent).gone(text.empty());
}

Label button(const AlertAction& action, Color tint) {
    return Label(action.title)
        .color(action.style == ActionStyle::Destructive ? RED : tint)
        .align(Center)
        .onTap(action.handler);
}

Label iosButton(const AlertAction& action, double fontSize, double height) {
    return button(action, IOS_BLUE).font(fontSize).bold(isCancel(action)).size(MatchParent, height);
}

View divider() {
    return View().size(MatchParent, HAIRLINE).background(palette::DIVIDER);
}

VStack panel() {
    return VStack().width(MatchParent).background(palette::PANEL).clips();
}

/// A sheet's title and message and its actions but for the cancelling one, with lines between them.
VStack sheetChoices(const AlertContent& content, const std::function<View(const AlertAction&)>& row) {
    VStack choices = panel();
    bool isFirst = content.title.empty() && content.message.empty();
    if (!isFirst) {
        choices.add(
            VStack{paragraph(content.title).font(13).medium().color(palette::SECONDARY_TEXT).align(Center).lines(3),
                   paragraph(content.message).font(13).color(palette::SECONDARY_TEXT).align(Center)}
                .spacing(4)
                .width(MatchParent)
                .padding(14, 16, 14, 16));
    }
    for (const AlertAction& action : content.actions) {
        if (isCancel(action)) continue;
        // The exchange clears the flag after one use: without a heading, three choices get two
        // lines between them; with one, they get three.
        if (!std::exchange(isFirst, false)) choices.add(divider());
        choices.add(row(action));
    }
    return choices;
}

View iosSheet(const AlertContent& content, const Device& device) {
    const auto row = [](const AlertAction& action) { return iosButton(action, 19, 57); };
    VStack sheet{sheetChoices(content, row).radius(IOS_RADIUS)};
    for (const AlertAction& action : content.actions) {
        if (isCancel(action)) sheet.add(panel().radius(IOS_RADIUS).add(row(action)));
    }
    // The bottom margin is the larger of the two and not their sum: a home indicator of 34 gives
    // 34, and none gives 8.
    return sheet.spacing(SHEET_GAP).marginSides(SHEET_GAP).marginBottom(
        std::max(SHEET_GAP, device.homeIndicatorHeight));
}

View androidSheet(const AlertContent& content, const Device& device) {
    const auto row = [](const AlertAction& action) { return button(action, WHITE).font(16).size(MatchParent, 54); };
    VStack sheet = sheetChoices(content, row);
    for (const AlertAction& action : content.actions) {
        // A strip of the ground colour, 8 high, sets the cancelling action apart inside the same
        // panel, where iOS uses a second one.
        if (isCancel(action)) sheet.add(View().size(MatchParent, SHEET_GAP).background(GROUND), row(action));
    }
    // Padding instead of a margin lets the panel itself reach down behind the home indicator,
    // while its rows stay above it.
    return sheet.topRadius(16).padding(0, 0, device.homeIndicatorHeight, 0);
}

View iosAlert(const AlertContent& content) {
    const auto row = [](const AlertAction& action) { return iosButton(action, 17, 44); };
    // With no title above it, the message takes the title's size.
    VStack alert = panel().add(
        scrollingBlock(VStack{paragraph(content.title).font(17).bold().align(Center),
                              paragraph(content.message).font(content.title.empty() ? 16 : 13).align(Center)}
                           .spacing(6)
                           .width(MatchParent)
                           .padding(20, 16, 20, 16))
            .weight(1));
    const bool isPair = content.actions.size() == 2;
    if (isPair && std::ranges::all_of(content.actions, fitsHalfAnAlert)) {
        const Actions pair = cancelFirst(content.actions);
        // Zero widths and equal weights share out what the line leaves: (270 - 0.5) / 2 = 134.75
        // for each button.
        alert.add(divider(), HStack{row(pair.front()).width(0).weight(1), divider().size(HAIRLINE, MatchParent),
                                    row(pair.back()).width(0).weight(1)}
                                 .width(MatchParent));
    } else {
        // A pair that is too long for one row still has the cancelling action on top; with any
        // other number of actions it goes to the bottom.
        for (const AlertAction& action : isPair ? cancelFirst(content.actions) : cancelLast(content.actions)) {
            alert.add(divider(), row(action));
        }
    }
    return alert.width(270).radius(IOS_RADIUS);
}

View androidAlert(const AlertContent& content) {
    HStack buttons;
    for (const AlertAction& action : cancelFirst(content.actions)) {
        buttons.add(button(action, palette::ACCENT).font(15).medium().height(44).padding(0, 14, 0, 14));
    }
    return panel()
        .add(scrollingBlock(VStack{paragraph(content.title).font(18).medium(),
                                   paragraph(content.message).font(15).color(WHITE.withAlpha(0.8))}
                                .spacing(12)
                                .width(MatchParent)
                                .padding(24, 24, 14, 24))
                 .weight(1),
             buttons.gravity(Right).margins(0, 12, 12, 12))
        .width(304)
        .radius(22);
}

}  // namespace

View alertView(const AlertContent& content, const Device& device) {
    const bool isIOS = device.platform == Platform::IOS;
    if (content.style == AlertStyle::Alert) {
        // However long the texts, the alert keeps clear of the system bars; they scroll above the actions.
        const double vertical = std::max(device.statusBarHeight, device.homeIndicatorHeight) + ALERT_GAP;
        // The same margin above and below keeps the alert centred: bars of 47 and 34 give 47 + 20
        // = 67 at both ends.
        return (isIOS ? iosAlert(content) : androidAlert(content))
            .gravity(Center)
            .margins(vertical, 0, vertical, 0)
            .swallowTaps();
    }
    // Swallowing taps keeps one that misses the buttons from reaching the dimming behind the
    // panel, where it could cancel the alert.
    return (isIOS ? iosSheet(content, device) : androidSheet(content, device))
        .width(MatchParent)
        .maxWidth(WIDEST_SHEET)
        .gravity(Bottom | CenterHorizontal)
        .swallowTaps();
}

}  // namespace kovira
