#pragma once

#include "pages/common/kit.h"
#include "pages/guides/guide_button.h"

namespace kovira::guides::appversionupdate {

/// Announces a new version on a white card, with the texts that its opener gives.
class UpdateAlertPage {
public:
    explicit UpdateAlertPage(Context& context) : context_(context) {}

    void build();

private:
    void setupSubViews();
    void setupData();
    void closeSelf();
    void gotoUpdate();
    void iOSClick();
    void androidClick();

    // A `forceUpdate` that is neither of the two texts is neither forced nor optional.
    bool isForced() const { return forceUpdate_ == "1"; }
    bool isOptional() const { return forceUpdate_ == "0"; }

    Context& context_;
    ZStack bgView_;
    Image iconView_ = Image().size(60, 60).radius(15);
    Image closeIconView_ = Image(hostImage("/s1/u/hfbahhidf/ic_update_close.png")).size(30, 30);
    Label titleLabel_ = Label().font(STRONG).color(BLACK).align(Center).lines(0);
    Label contentLabel_ = Label().font(14).color(BLACK.withAlpha(0.6)).lines(10);
    Label updateLabel_ = guideButton();
    Map androidMap_;
    Value forceUpdate_;
};

}  // namespace kovira::guides::appversionupdate
