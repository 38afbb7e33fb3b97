/*
 * Checks that the school feed shows just a maintenance notice, placed by the height of its area,
 * and asks the server for nothing.
 */
#include "support/page_test.h"

namespace kovira {
namespace {

using SchoolFeed = PageTest;

TEST_F(SchoolFeed, SaysThatItIsUnderMaintenanceAboveTheMiddleOfItsArea) {
    struct Case {
        Platform platform;
        Size screen;
        double areaHeight;
    };
    for (const auto& [platform, screen, areaHeight] : {Case{Platform::Android, {360, 800}, 690},
                                                       {Platform::IOS, {375, 667}, 548},
                                                       {Platform::IOS, {375, 812}, 645}}) {
        startOn(platform, screen);
        open("SchoolFeed/index");

        EXPECT_THAT(texts(), ElementsAre("维护中", "君问归期未有期"));
        // The image and the text count as one block, whose centre lies 100 above the area's
        // middle: at 245 for a height of 690.
        const double middle = (boxOf("ic_school_empty.png").y + boxOf("君问归期未有期").bottom()) / 2;
        EXPECT_NEAR(middle, areaHeight / 2 - 100, 0.01);
        EXPECT_THAT(server.requests(), IsEmpty());
    }
}

}  // namespace
}  // namespace kovira
