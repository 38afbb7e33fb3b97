#pragma once

#include "pages/activities/activityprops/home/home_data_model.h"

namespace kovira::activities::activityprops {

/// The activity's home: asks for the user's state, and shows the screen for it.
class ExtractPropsPage {
public:
    explicit ExtractPropsPage(Context& context) : context_(context), model_(context.instance<HomeDataModel>()) {}

    /// Where the page data names no `source` or `sourcePage`, those of the window's earlier home hold.
    void build(const Map& pageData);

private:
    void initData(bool isReselcted);
    void showView();
    void showDraw();
    void propsViewShow();
    void redraw();
    void gotoSelectedFriends();
    void show(const View& screen);
    void trackProp(std::string_view event);

    Context& context_;
    HomeDataModel& model_;
    View screen_;
};

}  // namespace kovira::activities::activityprops
