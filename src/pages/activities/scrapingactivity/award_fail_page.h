#pragma once

#include "pages/common/kit.h"

namespace kovira::activities::scrapingactivity {

/// Tells the user that a red packet was not paid out.
class AwardFailPage {
public:
    explicit AwardFailPage(Context& context) : context_(context) {}

    void build();

private:
    Context& context_;
};

}  // namespace kovira::activities::scrapingactivity
