#include <set>
#include <string>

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

TEST_F(PicturesInLists, AreFetchedInFullAndDecodedOnlyForTheRowsLeftInView) {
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
    // Each row on the way began to fetch its picture while the budget allowed, and aborted that as it went on.
    std::set<std::string> shown;
    for (const auto& screen : {firstScreen, lastScreen}) {
        for (const std::string& file : screen) {
            shown.insert("/" + file);
        }
    }
    EXPECT_EQ(server.delivered(), shown);
    EXPECT_GT(server.abortedFetches(), 0);
    EXPECT_EQ(native().options().cacheSize() * firstScreen.size(),
              bytesOfFirstScreen * (firstScreen.size() + lastScreen.size()));
}

}  // namespace
}  // namespace kovira
