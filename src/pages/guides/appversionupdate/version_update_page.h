#pragma once

#include "pages/common/kit.h"

namespace kovira::guides::appversionupdate {

/// Asks the user to update the app. It has no close control.
class VersionUpdatePage {
public:
    explicit VersionUpdatePage(Context& context) : context_(context) {}

    void build();

private:
    Label getConfirmBtn();

    Context& context_;
};

}  // namespace kovira::guides::appversionupdate
