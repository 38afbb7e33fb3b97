#pragma once

#include "pages/common/kit.h"

namespace kovira::friends::friendupgrade {

/// The result of an activation: the user's friends, then an empty avatar for each slot that is free or yet to be won.
class ActiveSuccessPage {
public:
    static constexpr double HEIGHT = 470;

    explicit ActiveSuccessPage(Context& context) : context_(context) {}

    void build();

private:
    void initData(const Map& activation);
    void initView(const Map& activation);
    List initListView();
    void invite();

    Context& context_;
    Map input_ = context_.window().extraInitMap();
    /// The grid's pictures.
    Array listData_;
};

}  // namespace kovira::friends::friendupgrade
