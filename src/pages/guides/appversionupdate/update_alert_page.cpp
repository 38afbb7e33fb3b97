/*
 * Shows a card near the bottom of the window that announces a new version and leads to the update.
 * build() lays out the views, fills them from the window's input and then reports the pop-up. The
 * `forceUpdate` value read in setupData() decides whether the close icon shows and whether a tap
 * on the update button also closes the page.
 */
#include "pages/guides/appversionupdate/update_alert_page.h"

#include "pages/common/pop_show.h"
#include "pages/common/scrolling_block.h"
#include "pages/common/store_update.h"

namespace kovira::guides::appversionupdate {
namespace {

constexpr const char* NEW_VERSION = "新版本来啦";

/// In this page's input, `false` stands for a missing value too.
Value inputOr(const Map& input, std::string_view key, const Value& fallback) {
    const Value value = input.get(key);
    return value.isAbsent() || value == false ? fallback : value;
}

}  // namespace

void UpdateAlertPage::build() {
    setupSubViews();
    setupData();
    reportPopShow(context_, "upgrade");
}

void UpdateAlertPage::setupSubViews() {
    closeIconView_.onTap([this] { closeSelf(); });
    updateLabel_.onTap([this] { gotoUpdate(); });

    ZStack topRow{iconView_.gravity(CenterHorizontal).marginTop(24),
                  closeIconView_.gravity(Right).margins(15, 15, 0, 0)};
    // The card grows up from its foot, no higher than the status bar: texts taller than that scroll between the top
    // row and the button.
    List texts = scrollingBlock(VStack{titleLabel_.gravity(CenterHorizontal).marginTop(6).marginSides(SIDE_MARGIN),
                                       contentLabel_.width(MatchParent).marginTop(28).marginSides(40)}
                                    .width(MatchParent));
    VStack card{topRow.size(MatchParent, 84), texts.weight(1), updateLabel_.marginTop(24).marginBottom(15)};
    const Insets safeArea = context_.window().safeArea();
    // On iOS the gap below the card grows with the safe area: a bottom inset of 34 gives 55 + 34 =
    // 89, close to the fixed 90 used elsewhere.
    const double bottom = context_.isIOS() ? 55 + safeArea.bottom : 90;
    card.width(MatchParent)
        .gravity(Bottom)
        .margins(safeArea.top + SIDE_MARGIN, SIDE_MARGIN, bottom, SIDE_MARGIN)
        .background(WHITE)
        .radius(15);

    context_.window().add(bgView_.add(card).fillParent().background(DIMMING));
}

void UpdateAlertPage::setupData() {
    const Map input = context_.window().extraInitMap();
    // A missing `forceUpdate` becomes "0", so the alert is optional by default and keeps its close
    // icon.
    forceUpdate_ = inputOr(input, "forceUpdate", "0");
    androidMap_ = input.map("android");

    iconView_.url(input.text("icon"));
    closeIconView_.gone(isForced());
    titleLabel_.text(inputOr(input, "title", NEW_VERSION).toText());
    contentLabel_.text(inputOr(input, "des", NEW_VERSION).toText());
    updateLabel_.text(inputOr(input, "btnText", "开始更新").toText());
}

void UpdateAlertPage::closeSelf() {
    bgView_.opacity(0);
    context_.navigator().close();
}

void UpdateAlertPage::gotoUpdate() {
    if (context_.isIOS()) {
        iOSClick();
    } else {
        androidClick();
    }
}

void UpdateAlertPage::iOSClick() {
    context_.instance<StoreUpdate>().iOSClick();
    // With a `forceUpdate` of "2" the page stays open here, whereas androidClick(), which tests
    // isForced(), closes it.
    if (isOptional()) context_.navigator().close();
}

void UpdateAlertPage::androidClick() {
    const Route market{"AppMarketGoto", androidMap_.clone()};
    // A forced update opens the market without closing the alert, so the tap does not get rid of
    // it.
    if (isForced()) {
        context_.navigator().open(market);
    } else {
        context_.navigator().openAndClose(market);
    }
}

}  // namespace kovira::guides::appversionupdate
