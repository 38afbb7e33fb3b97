/*
 * Loads the rows and the title while the page is constructed, so create() only has to show them.
 */
#pragma once

#include "pages/common/kit.h"
#include "pages/guides/WidgetInstallContent/content_data.h"

namespace kovira::guides::widgetinstallcontent {

/// The illustrated steps of one install method.
class MainPage {
public:
    explicit MainPage(Context& context) : context_(context) {}

    void create();

private:
    List initAdapter();

    Context& context_;
    std::string contentType_ = context_.window().urlParams().text("type");
    // Members are initialised in declaration order, so contentType_ must stay above this and
    // title_.
    ContentDataList rows_ = getDataList(context_.device().platform, contentType_);
    std::string_view title_ = getTitle(context_.device().platform, contentType_);
};

}  // namespace kovira::guides::widgetinstallcontent
