#pragma once

#include "pages/common/avatar.h"
#include "pages/common/kit.h"

namespace kovira::friends::friendresult {

struct UserInfo {
    std::string avatar;
    std::string name;
};

struct ResultData {
    UserInfo userInfo;
    std::string notifyId;
    std::string remoteId;
    std::string subTitle;
};

/// Tells the user that someone has become their friend, and leads on to the widget if they have none.
class MainPage {
public:
    explicit MainPage(Context& context) : context_(context) {}

    void create();

private:
    void initData();
    void reportShow();
    void initContentView();
    void refreshView();
    void openUser();
    void openWidgetGuide();
    bool isWidgetInstalled() const;

    Context& context_;
    ResultData data_;
    Avatar avatarImageView_ = Avatar(130, 8).ring(ACCENT);
    Label nameView_ = Label().font(HEADLINE);
    Label infoView_ = Label().font(BODY).color(TEXT_SECONDARY).lines(2).align(Center);
    Label btnInfoView_ = Label().font(14).color(TEXT_FAINT).lines(2).lineSpacing(3).align(Center);
    Label btnView_ = accentButton().radius(BUTTON_RADIUS);
};

}  // namespace kovira::friends::friendresult
