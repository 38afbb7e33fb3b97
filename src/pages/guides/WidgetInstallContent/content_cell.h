#pragma once

#include "pages/common/help_sheet/help_sheet.h"
#include "pages/common/kit.h"
#include "pages/guides/WidgetInstallContent/content_data.h"
#include "pages/guides/guide_button.h"

namespace kovira::guides::widgetinstallcontent {

/// In the first row the method's title above its path, in every other a step above its screenshot.
class ContentCell : public Row {
public:
    void init(Cell cell);
    void fillData(const ContentData& data, std::string_view title, int row);

private:
    Label typeLabelView_ = Label().font(STRONG).lines(0);
    Label titleLabelView_ = Label().font(16).color(TEXT_FAINT).lines(HelpSheet::MAX_LINES);
    Image imageView_ = Image().size(236, 511);
};

}  // namespace kovira::guides::widgetinstallcontent
