#pragma once

#include "host/shell/bundle.h"
#include "pages/common/kit.h"

namespace kovira::schools {

/// Tells the user that schoolmates' posts take a school, and offers to fill it in. Two bundles carry it.
class FillSchoolPage {
public:
    static Presentation presentation() { return Presentation::sheet(300); }

    /// `dismissal` is how the page leaves when the user declines.
    FillSchoolPage(Context& context, Animation dismissal) : context_(context), dismissal_(dismissal) {}

    void build();

private:
    void showSchoolSearchPage();

    Context& context_;
    Animation dismissal_;
};

}  // namespace kovira::schools
