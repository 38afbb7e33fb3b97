#pragma once

#include "pages/common/kit.h"

namespace kovira::friends::sendcodedialog {

/// The invite sheet: sends the user's share code to one of seven channels, and closes.
class SendCodePage {
public:
    static constexpr double HEIGHT = 344;

    explicit SendCodePage(Context& context) : context_(context) {}

    void build();

private:
    void initData();
    void initView();
    List initListView();
    void getApiCode(ErrorToast errToast, const std::function<void()>& onSuccess);
    Map getParams() const { return input_.map("apiParams"); }
    void select(int row);
    void shareCode(int row);
    void postActivityVoteNotification();
    void closeSelf();

    Context& context_;
    BaseHttpHelper httpHelper_{context_};
    Map input_ = context_.window().extraInitMap();
    std::string source_ = input_.text("logSource");
    Array listData_;
    std::optional<Map> shareCodeData_;
};

}  // namespace kovira::friends::sendcodedialog
