/*
 * Draws one row of the step list: init() stacks the two labels and the screenshot, and fillData()
 * fills them from one ContentData.
 */
#include "pages/guides/WidgetInstallContent/content_cell.h"

namespace kovira::guides::widgetinstallcontent {

void ContentCell::init(Cell cell) {
    cell.add(VStack{typeLabelView_.width(MatchParent).marginBottom(2), titleLabelView_.width(MatchParent),
                    imageView_.marginTop(15)}
                 .width(MatchParent)
                 .margins(0, 36, 24, HelpSheet::HORIZONTAL_MARGIN));
}

void ContentCell::fillData(const ContentData& data, std::string_view title, int row) {
    typeLabelView_.text(title).gone(row != 1);
    titleLabelView_.text(data.title);
    // The path row has an empty url and so goes without an image.
    imageView_.url(data.imageUrl).gone(data.imageUrl.empty());
}

}  // namespace kovira::guides::widgetinstallcontent
