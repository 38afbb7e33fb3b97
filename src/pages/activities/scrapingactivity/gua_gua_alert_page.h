#pragma once

#include "pages/common/kit.h"

namespace kovira::activities::scrapingactivity {

/// Tells the user that a friend has sent a scratch card, and leads to it.
class GuaGuaAlertPage {
public:
    explicit GuaGuaAlertPage(Context& context) : context_(context) {}

    void build();

private:
    View createContentView();
    View createImageAndTextView() const;
    void look();

    Context& context_;
    Map input_ = context_.window().extraInitMap();
};

}  // namespace kovira::activities::scrapingactivity
