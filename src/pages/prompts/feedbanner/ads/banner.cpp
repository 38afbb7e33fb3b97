/*
 * Fills a looping pager with square pictures whose taps open their routes. The pager gets its page
 * count and cells through callbacks that read itemModel_, so new pictures have to be stored before
 * the reload. Appearing and disappearing only switch the automatic advance.
 */
#include "pages/prompts/feedbanner/ads/banner.h"

namespace kovira::prompts::feedbanner {
namespace {

constexpr double SECONDS_PER_PICTURE = 3;

class ImageCell : public Row {
public:
    explicit ImageCell(Context& context) : context_(context) {}

    void init(Cell cell) {
        if (!context_.isIOS()) imageView_.placeholder(appImage("icon_loading"));
        cell.add(imageView_.fillParent());
    }

    void fillData(const Map& image) {
        // The tap handler is replaced along with the picture, so a cell that is filled again opens
        // the route of what it shows now.
        imageView_.url(image.text("url")).onTap([this, image] {
            context_.navigator().open(Route::parse(image.text("goto")));
        });
    }

private:
    Context& context_;
    Image imageView_;
};

}  // namespace

void Banner::build(double side) {
    // The callbacks hold this Banner's address, so it must not move while the pager uses them.
    pager_.size(side, side)
        .topRadius(10)
        .loops(true)
        .autoAdvance(SECONDS_PER_PICTURE)
        .pageCount([this] { return itemModel_.size(); })
        .cell<ImageCell>("Image", [this](ImageCell& cell, int page) { cell.fillData(itemModel_.map(page)); });
}

void Banner::setData(const Array& images) {
    itemModel_ = images;
    pager_.reload();
    pager_.scrollToPage(1, false);
}

void Banner::viewAppear() {
    pager_.autoAdvance(SECONDS_PER_PICTURE);
}

void Banner::viewDisappear() {
    // An interval of 0 stands for no advance; viewAppear sets the usual one again.
    pager_.autoAdvance(0);
}

}  // namespace kovira::prompts::feedbanner
