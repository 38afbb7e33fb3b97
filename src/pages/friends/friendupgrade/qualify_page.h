#pragma once

#include "pages/common/kit.h"

namespace kovira::friends::friendupgrade {

/// The qualify sheet's views, for its page to fill.
struct QualifyDialog {
    static constexpr double HEIGHT = 440;

    void show(PageWindow& parent);

    Image ivLogo = Image(hostImage("/s1/u/ehbehgfg/ic_expand_logo.webp")).size(300, 190).fit();
    Label tvTitle = Label().font(HEADLINE);
    Label tvDesc = Label().font(BODY).color(TEXT_SECONDARY).lines(0).align(Center).width(MatchParent);
    Label tvBtn = accentButton().radius(BUTTON_RADIUS);
};

/// Tells the user that they may upgrade their friend slots. Its button activates the upgrade.
class QualifyPage {
public:
    QualifyPage(Context& context, const Map& data) : context_(context), data_(data) {}

    void onCreate();

private:
    void initView();
    void initEvent();
    void activate();
    /// As the number came: 2.5 is "2.5".
    std::string friendCount() const { return Value(data_.number("friendsCnt")).toText(); }

    Context& context_;
    Map data_;
    BaseHttpHelper httpHelper_{context_};
    QualifyDialog dialog_;
};

}  // namespace kovira::friends::friendupgrade
