#pragma once

#include "pages/activities/activityprops2/base_page.h"
#include "pages/activities/activityprops2/catalogue/home_data_model.h"

namespace kovira::activities::activityprops2 {

/// Asks the server what to show, and builds the catalogue or the app-too-old screen.
class HomePage final : public BasePage {
public:
    explicit HomePage(Context& context) : context_(context) {}

    void build(const Map& data) override;
    void destroy() override;

private:
    void initView(const HomeDataModel& model);

    Context& context_;
    View screen_;
    /// The catalogue's cast button, a child of the window of its own.
    View magicButton_;
};

}  // namespace kovira::activities::activityprops2
