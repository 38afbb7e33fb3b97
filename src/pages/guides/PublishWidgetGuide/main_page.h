#pragma once

#include "pages/common/kit.h"

namespace kovira::guides::publishwidgetguide {

/// Confirms a post, and invites the user to add the widget. The native app is told when it comes and goes.
class MainPage {
public:
    static constexpr double HEIGHT = 524;

    explicit MainPage(Context& context) : context_(context) {}

    void create();

private:
    View getContentView();
    View getBtnContainer();
    void openWidgetGuide();
    void sendShowEvent(bool isShown);

    Context& context_;
};

}  // namespace kovira::guides::publishwidgetguide
