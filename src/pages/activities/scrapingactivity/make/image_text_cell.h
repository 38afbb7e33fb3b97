#pragma once

#include "pages/common/kit.h"

namespace kovira::activities::scrapingactivity {

/// One tile of the prize grid: a picture, a text, or a text behind an icon. A red frame marks it as ticked.
class ImageTextCell : public Row {
public:
    static constexpr int COLUMNS = 3;

    explicit ImageTextCell(Context& context) : context_(context) {}

    void build(Cell cell);
    void fillData(const Map& row, bool isLastLine);

private:
    Context& context_;
    ZStack cellRoot_;
    ZStack imageRoot_;
    Image ivCenter_ = Image().fit().fillParent().margins(6, 6, 6, 6);
    HStack imageTextRoot_;
    Image ivLeft_ = Image().fit().size(21, 26).marginRight(3);
    Label label_ = Label().font(context_.isIOS() ? 15 : 14).bold().lines(2).align(Center);
    View select_;
};

}  // namespace kovira::activities::scrapingactivity
