#include <string>

#include "desktop/paint/picture_cache.h"
#include "host/list/list.h"
#include "host/shell/context.h"
#include "host/view/image.h"
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr int ROWS = 200;
constexpr double ROW_HEIGHT = 100;

std::string fileOf(int row) {
    return "row" + std::to_string(row) + ".png";
}

class PictureRow : public Row {
public:
    void build(Cell cell) { cell.add(picture_.size(MatchParent, ROW_HEIGHT)); }
    void show(int row) { picture_.url(Addresses().imageHost + "/" + fileOf(row)); }

private:
    Image picture_;
};

using PicturesInLists = PageTest;

TEST_F(PicturesInLists, AreFetchedAndDecodedOnlyForTheRowsLeftInView) {
    Context& context = openBlankPage();
    context.window().add(List()
                             .rowCount([] { return ROWS; })
                             .cell<PictureRow>("picture", [](PictureRow& cell, int row) { cell.show(row); })
                             .fillParent());
    settle();
    const auto firstScreen = pictures();
    const auto bytesOfFirstScreen = native().options().cacheSize();
    ASSERT_THAT(firstScreen, Contains(fileOf(1)));

    // In one go, as a fling does: each row on the way gets a cell, and lets go of it again.
    scroll(ROWS * ROW_HEIGHT);
    const auto lastScreen = pictures();
    ASSERT_THAT(lastScreen, Contains(fileOf(ROWS)));
    for (const std::string& file : lastScreen) {
        EXPECT_THAT(server.fetched(), Contains("/" + file));
    }
    // The fetches under way when their rows went on, but their bytes went undecoded.
    constexpr auto AT_ONCE = desktop::PictureCache::BYTES_IN_FLIGHT / desktop::PictureCache::MOST_PICTURE_BYTES;
    EXPECT_LE(server.fetched().size(), firstScreen.size() + lastScreen.size() + AT_ONCE);
    EXPECT_EQ(native().options().cacheSize() * firstScreen.size(),
              bytesOfFirstScreen * (firstScreen.size() + lastScreen.size()));
}

}  // namespace
}  // namespace kovira
