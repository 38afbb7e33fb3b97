/*
 * Checks how a flat list of posts gains month and year rows, and how a grid then lays those rows
 * out. The SectionDatas tests pass posts to handleData and read getUIList back, chiefly through
 * sketch, which writes the rows as a short string. The last test feeds the same kind of rows to a
 * List that picks a cell by theme, and measures the distances between month labels.
 */
#include "pages/common/app_images.h"
#include "pages/common/kit.h"
#include "pages/common/page_frame.h"
#include "pages/common/post_grid/month_cell.h"
#include "pages/common/post_grid/section_datas.h"
#include "pages/common/post_grid/year_cell.h"
#include "support/page_test.h"

namespace kovira {
namespace {

// The middles of months, which are the same in every time zone.
constexpr int MAY_2024 = 1715774400;
constexpr int APRIL_2024 = 1713182400;
constexpr int DECEMBER_2023 = 1702641600;
constexpr int MAY_2023 = 1684152000;

Array posts(std::initializer_list<int> times) {
    Array list;
    for (const int time : times)
        list.add(Map{{"theme", 1}, {"source", Map{{"createAt", time}}}});
    return list;
}

/// A month row as "[05]", a year row as "<2023>", and a post as ".".
std::string sketch(const SectionDatas& sections) {
    std::string text;
    for (const Map& row : sections.getUIList().maps()) {
        const Map source = row.map("source");
        if (row.integer("theme") == THEME_MONTH) {
            text += "[" + source.text("month") + "]";
        } else {
            text += row.integer("theme") == THEME_YEAR ? "<" + source.text("year") + ">" : ".";
        }
    }
    return text;
}

TEST(SectionDatas, OpensEachLineWithAMonthAndPartsMonthsWithAYear) {
    // In the first case three May posts fill the line that [05] opens, and the fourth starts
    // another whose month cell is empty. April follows a bare <> because the year is still 2024,
    // while December follows <2023>. The third case shows that posts keep their given order: May
    // comes back as a section of its own.
    const std::pair<Array, const char*> cases[] = {
        {posts({MAY_2024, MAY_2024, MAY_2024, MAY_2024, APRIL_2024, DECEMBER_2023}), "[05]...[].<>[04].<2023>[12]."},
        {posts({DECEMBER_2023}), "[12]."},
        {posts({MAY_2024, APRIL_2024, MAY_2024}), "[05].<>[04].<>[05]."},
        {posts({MAY_2024, MAY_2023}), "[05].<2023>[05]."},
        {posts({}), ""},
    };
    // One object serves all the cases, so handleData with false must also drop the rows of the
    // case before.
    SectionDatas sections;
    for (const auto& [list, expected] : cases) {
        sections.handleData(list, false);
        EXPECT_EQ(sketch(sections), expected);
    }
}

TEST(SectionDatas, ANextPageContinuesTheLineAndEveryRowKnowsItsMonth) {
    SectionDatas sections;
    // Fetched before there is any data and read after both pages, so getUIList must hand out one
    // shared list that handleData changes in place.
    const Array rows = sections.getUIList();
    const Array firstPage = posts({MAY_2024, MAY_2024});
    sections.handleData(firstPage, false);
    sections.handleData(posts({MAY_2024, MAY_2024, APRIL_2024}), true);

    EXPECT_EQ(sketch(sections), "[05]...[].<>[04].");
    // Arrays count from 1, and row 1 is the month cell. Row 2 is therefore the first post, and
    // must be the very map passed in rather than a copy.
    EXPECT_TRUE(rows.map(2).isSame(firstPage.map(1)));
    // Rows 1 to 6 are the two May lines. The year row at 7 already carries April, the month it
    // leads into.
    for (int row = 1; row <= 9; ++row) {
        EXPECT_EQ(rows.map(row).map("source").text("year_month"), row <= 6 ? "2024/05" : "2024/04") << row;
    }
}

TEST(SectionDatas, PostsWithoutAUsableTimeShareTheMonthOfTimeZero) {
    SectionDatas sections;
    // An empty map, an absurdly large time and a plain string still give one row each. Time zero
    // falls in January 1970 or, west of Greenwich, in December 1969, hence the two accepted
    // answers.
    sections.handleData({Map(), Map{{"source", Map{{"createAt", 1e300}}}}, "no post"}, false);
    EXPECT_THAT(sketch(sections), testing::AnyOf("[01]...", "[12]..."));
}

class Tile : public Row {
public:
    explicit Tile(Context& context) : picture_(loadingPlaceholder(context)) {}
    void build(Cell cell) { cell.add(picture_.fillParent().margins(5, 5, 5, 5).radius(12)); }

private:
    Image picture_;
};

using PostGrid = PageTest;

TEST_F(PostGrid, PutsAMonthAndThreeTilesOnEachLine) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform, {350, 844});
        Context& context = openBlankPage();
        SectionDatas sections;
        sections.handleData(posts({MAY_2024, MAY_2024, MAY_2024, MAY_2024, APRIL_2024, DECEMBER_2023}), false);
        const Array rows = sections.getUIList();
        // The 350 less 50 for the month cell leave 300, or 100 for each of three tiles.
        const PostGridMetrics metrics{.listViewWidth = 350, .monthCellWidth = 50};
        const auto fill = [rows](auto& cell, int row) { cell.setData(rows.map(row).map("source")); };
        context.window().add(List(columnsLayout(context, PostGridMetrics::COLUMNS))
                                 .rowCount([rows] { return rows.size(); })
                                 .reuseId([rows](int row) { return rows.map(row).get("theme").toText(); })
                                 .spanSize([rows](int row) { return PostGridMetrics::spanSize(rows.map(row)); })
                                 .cellSize([rows, metrics](int row) { return metrics.cellSize(rows.map(row)); })
                                 .cell<MonthCell>("-1", fill, metrics)
                                 .cell<YearCell>("-2", fill, metrics)
                                 .cell<Tile>("1", [](Tile&, int) {})
                                 .fillParent()
                                 .marginTop(100));
        settle();

        EXPECT_THAT(texts(), ElementsAre("5月", "4月", "2023", "12月"));
        // Between the two labels lie two May lines of 100 and a year row without text of 25. The
        // year row that shows 2023 takes 55.
        EXPECT_NEAR(boxOf("4月").y - boxOf("5月").y, 2 * 100 + 25, 0.01);
        EXPECT_NEAR(boxOf("12月").y - boxOf("4月").y, 100 + 55, 0.01);
        EXPECT_TRUE(shows(platform == Platform::IOS ? "img_feed_miniLoading" : "icon_small_loading"));
    }
}

}  // namespace
}  // namespace kovira
