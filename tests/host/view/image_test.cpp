/*
 * Drives Image views through loading, failure, caching and removal, with the test deciding when an
 * address is answered. Results are read from two sides: the picture the node holds, and the
 * `loads` list filled by the load handler. The stage's `held` count tells whether a view still
 * waits for an address, so zero shows that it has let go.
 */
#include "host/view/image.h"

#include <vector>

#include <gmock/gmock.h>

#include "host/support/test_stage.h"
#include "host/view/image_node.h"

namespace kovira {
namespace {

using testing::ElementsAre;

class Images : public testing::Test {
protected:
    /// The pictures of these tests are told apart by their widths. 0 for none.
    double shownWidth() const {
        const Picture* picture = static_cast<ImageNode&>(image.node()).picture();
        return picture ? picture->size().width : 0;
    }

    std::vector<bool> loads;
    TestStage stage;
    ScriptedPictures& pictures = stage.pictures();
    Image image = Image().onLoad([this](bool loaded) { loads.push_back(loaded); });
};

TEST_F(Images, TakeAMissingSideFromThePicture) {
    const Image byWidth = Image("a").width(100);
    const Image byHeight = Image("a").height(100);
    stage.show(ZStack{byWidth, byHeight, image.url("a")});
    // Until the picture arrives there is no ratio to derive the height from, so it is 0.
    EXPECT_EQ(byWidth.laidOutSize(), (Size{100, 0}));

    pictures.deliver("a", {600, 300});
    stage.layOut();
    EXPECT_EQ(byWidth.laidOutSize(), (Size{100, 50}));
    EXPECT_EQ(byHeight.laidOutSize(), (Size{200, 100}));
    // With neither side set, the 600 wide picture is scaled down to the window's 300, and its
    // height is halved with it.
    EXPECT_EQ(image.laidOutSize(), (Size{300, 150}));
}

TEST_F(Images, ShowOnlyThePictureOfTheirCurrentAddress) {
    stage.show(image.url("first"));
    pictures.deliver("first", {1, 1});
    EXPECT_EQ(shownWidth(), 1);

    image.url("slow").url("last");
    // The second url call replaced the first request, so the late delivery below neither shows nor
    // reports.
    EXPECT_EQ(pictures.held("slow"), 0);
    pictures.deliver("slow", {2, 2});
    EXPECT_EQ(shownWidth(), 0);

    pictures.deliver("last", {3, 3});
    EXPECT_EQ(shownWidth(), 3);
    EXPECT_THAT(loads, ElementsAre(true, true));
}

TEST_F(Images, KeepThePlaceholderAfterAFailureAndCanTryAgain) {
    // Delivered before a view asks for it, so it is there at once. The placeholder adds nothing to
    // `loads`.
    pictures.deliver("placeholder", {1, 1});
    stage.show(image.placeholder("placeholder").url("a"));
    pictures.fail("a");
    EXPECT_EQ(shownWidth(), 1);

    // Setting the same address again after a failure starts a new load.
    image.url("a");
    pictures.deliver("a", {2, 2});
    EXPECT_EQ(shownWidth(), 2);
    EXPECT_THAT(loads, ElementsAre(false, true));
}

TEST_F(Images, ShowACachedPictureAtOnceAndReportItLater) {
    pictures.deliver("a", {5, 5});
    stage.show(image.url("a"));
    EXPECT_EQ(shownWidth(), 5);
    EXPECT_TRUE(loads.empty());

    // The report goes through the scheduler, even for a cached picture, so the handler does not
    // run inside `show`.
    stage.scheduler().advance(0);
    EXPECT_THAT(loads, ElementsAre(true));
}

TEST_F(Images, MayBeFreedBeforeTheirPictureArrives) {
    stage.show(Image("a").onLoad([this](bool loaded) { loads.push_back(loaded); }));
    stage.root().removeAll();
    EXPECT_EQ(pictures.held("a"), 0);
    pictures.deliver("a", {5, 5});
    EXPECT_TRUE(loads.empty());
}

TEST_F(Images, LetGoOfTheirLoadOffStageAndLoadAgainOnIt) {
    stage.show(image.placeholder("placeholder").url("a"));
    EXPECT_EQ(pictures.held("a"), 1);
    stage.root().removeAll();
    EXPECT_EQ(pictures.held("a") + pictures.held("placeholder"), 0);

    stage.show(image);
    pictures.deliver("a", {2, 2});
    EXPECT_EQ(shownWidth(), 2);
    EXPECT_THAT(loads, ElementsAre(true));
}

}  // namespace
}  // namespace kovira
