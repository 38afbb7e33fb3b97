/*
 * Puts an AvatarPicker on a blank page and checks its grid, its pictures, its button and how it
 * closes. The picker leaves the choice to its owner: a tap calls onSelect, which here flips the
 * row's data and asks for that row to be drawn again. The tests and the picker work on the same
 * row maps, so a flip shows without a new resetListView. Completions are counted in the fixture.
 */
#include "pages/common/avatar_picker/avatar_picker.h"

#include "support/page_test.h"

namespace kovira {
namespace {

Array people(int count) {
    Array rows;
    for (int number = 1; number <= count; ++number) {
        rows.add(Map{{"type", PERMISSION_USER}, {"userinfo", Map{{"name", "朋友" + std::to_string(number)}}}});
    }
    return rows;
}

class Picker : public PageTest {
protected:
    /// A picker whose taps flip their row.
    AvatarPicker& openPicker(const Array& rows) {
        // The page makes the picker and the test merely refers to it, so the reference is good for
        // as long as that page exists.
        auto& picker = openBlankPage().make<AvatarPicker>();
        const auto flip = [&picker, rows](int row) {
            // Copying rows into the lambda still reaches the picker's own records. The data must
            // change before reloadRow, or the old state would be drawn again.
            setSelectItem(rows.map(row), !isSelectItem(rows.map(row)));
            picker.reloadRow(row);
        };
        picker.build({.title = "谁可以看", .onSelect = flip, .onComplete = [this] { ++completions; }});
        picker.resetListView(rows);
        wait(0.2);
        return picker;
    }

    int completions = 0;
};

TEST_F(Picker, LaysItsGridOutForTheNumberOfRowsAlikeOnBothPlatforms) {
    struct Case {
        double screenWidth;
        int count;
        double firstLeft;
        double lastRight;
        double topMargin;
        double cellWidth;
    };
    for (const Platform platform : PLATFORMS) {
        // One cell is centred: (375 - 100) / 2 = 137.5. Two cells with a gap of 23 take 223, which
        // leaves 76 on both sides. Three or more start 15 from the edge; at 319 the cells shrink
        // to (319 - 30 - 2 * 23) / 3 = 81.
        for (const Case& want : {Case{375, 1, 137.5, 237.5, 106, 100},
                                 {375, 2, 76, 299, 106, 100},
                                 {414, 3, 15, 399, 106, 100},
                                 {319, 6, 15, 304, 30, 81}}) {
            SCOPED_TRACE(want.count);
            startOn(platform, {want.screenWidth, 812});
            openPicker(people(want.count));

            const Rect first = boxOf("朋友1");
            EXPECT_NEAR(first.x, want.firstLeft, 0.01);
            EXPECT_NEAR(first.width, want.cellWidth, 0.01);
            // The name stands 5 below a picture as high as the cell is wide, so both are added to
            // the top margin.
            EXPECT_NEAR(first.y - boxOf("谁可以看").bottom(), want.topMargin + want.cellWidth + 5, 0.01);
            EXPECT_NEAR(boxOf("朋友" + std::to_string(want.count)).right(), want.lastRight, 0.01);
            EXPECT_TRUE(shows(platform == Platform::IOS ? "img_default_avatar" : "default_avatar"));
        }
    }
}

TEST_F(Picker, AudiencesSwapTheirPicturesAndTheSchoolIsNewUntilSeen) {
    // The text "1" leaves the school row unchosen, while the number 1 chooses the row after it.
    // The tap below therefore chooses the school, which also takes its NEW mark away.
    Array rows{Map{{"type", PERMISSION_SCHOOL}, {"choose", "1"}}, Map{{"type", PERMISSION_ALL}, {"choose", 1}},
               Map{{"type", PERMISSION_ONLY_ME}}};
    AvatarPicker& picker = openPicker(rows.addAll(people(12)));
    picker.completeButton().setCanComplete(true);
    EXPECT_TRUE(shows("NEW") && shows("icon_whoCanSee_all_seclect.png") && shows("ic_only_me_unselected.png"));

    tap("公开可见");
    EXPECT_TRUE(shows("icon_whoCanSee_school_seclect.png"));
    EXPECT_FALSE(shows("NEW"));

    // The second tap makes the school unchosen again. The mark would then return, were it not
    // recorded here as seen.
    window().context().utility().saveSystemBoolean("kShowedhoCanSeeSchoolNewTips", true);
    tap("公开可见");
    EXPECT_TRUE(shows("icon_whoCanSee_school_unSeclect2.png"));
    EXPECT_FALSE(shows("NEW"));
}

TEST_F(Picker, TheButtonTakesTapsOnlyWhileItIsPink) {
    AvatarPicker& picker = openPicker(Array{Value(Map{{"type", PERMISSION_NO_DATA}})});
    EXPECT_TRUE(picker.isEmpty());
    EXPECT_THAT(texts(), ElementsAre("谁可以看", "邀请第一个朋友来Kovira", "拍照贴到TA的屏幕", "完成"));
    EXPECT_FALSE(tryTap("完成"));

    picker.completeButton().setEmpty();
    settle();
    // The invitation runs the same onComplete as the finished button, which is why two completions
    // are counted at the end.
    tap("去邀请");
    EXPECT_FALSE(shows("icon_ok_grey@3x.png"));

    picker.completeButton().setCanComplete(false);
    settle();
    EXPECT_FALSE(tryTap("icon_ok_grey@3x.png"));

    picker.completeButton().setCanComplete(true);
    settle();
    tap("完成");
    EXPECT_EQ(completions, 2);
}

TEST_F(Picker, ClosesWhenPulledDownOnIOSOnly) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        openPicker(people(4));
        pullDown(300);
        EXPECT_EQ(isClosed(), platform == Platform::IOS);
    }
}

}  // namespace
}  // namespace kovira
