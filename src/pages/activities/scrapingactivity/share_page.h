/*
 * Holds a page whose fields unpack the opening parameters as it is constructed, so that its
 * methods start from values already read.
 */
#pragma once

#include "pages/activities/scrapingactivity/common.h"
#include "pages/common/kit.h"

namespace kovira::activities::scrapingactivity {

/// Shares a scratch card to one of two channels, and closes.
class SharePage {
public:
    static constexpr double HEIGHT = 280;

    explicit SharePage(Context& context) : context_(context) {}

    void build();

private:
    void initView();
    List initListView();
    void getApiCode(ErrorToast errToast, const std::function<void()>& onSuccess);
    void select(int row);
    void shareCode(int row);
    void closeSelf();

    Context& context_;
    BaseHttpHelper httpHelper_ = apiClient(context_, BaseHttpHelper::ToastRule::Always);
    // Members are initialised in the order of their declaration: this one needs `context_`,
    // `shareApiParam_` reads this one, and `scene_` reads `shareApiParam_`. Keep them in that
    // order.
    Map input_ = context_.window().extraInitMap();
    Map shareApiParam_ = input_.map("apiParams");
    std::string scene_ = shareApiParam_.text("scene");
    Array listData_;
    std::optional<Map> shareCodeData_;
};

}  // namespace kovira::activities::scrapingactivity
