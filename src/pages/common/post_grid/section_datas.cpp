/*
 * Walks the posts in order and puts label rows between them wherever the month changes or a line
 * is full. The last year and month and the count of posts in the month outlive a call, so an
 * appended page continues the line that the previous one left open.
 */
#include "pages/common/post_grid/section_datas.h"

#include "runtime/nuv/split.h"
#include "runtime/nuv/zyl_os.h"

namespace kovira {
namespace {

constexpr int POSTS_PER_LINE = 3;
constexpr const char* YEAR_AND_MONTH = "%Y/%m";

/// A time that no calendar holds counts as a missing one.
std::string yearAndMonthOf(double createAt) {
    const std::string text = nuv::ZylOS::date(YEAR_AND_MONTH, createAt);
    return text.empty() ? nuv::ZylOS::date(YEAR_AND_MONTH, 0) : text;
}

}  // namespace

void SectionDatas::handleData(const Array& dataList, bool isAppend) {
    if (!isAppend) {
        uiList_.removeAll();
        // An empty month makes the next post open a month without a year row before it.
        lastMonth_.clear();
    }
    for (const Map& post : dataList.maps())
        addPost(post);
}

void SectionDatas::addPost(const Map& post) {
    Map source = post.map("source");
    currentYearAndMonth_ = yearAndMonthOf(source.number("createAt"));
    source.put("year_month", currentYearAndMonth_);
    // The pieces count from 1: "2024/05" gives "2024", then "05".
    const auto pieces = nuv::split(currentYearAndMonth_, "/");
    const std::string& year = pieces.get(1);
    const std::string& month = pieces.get(2);

    if (year != lastYear_ || month != lastMonth_) {
        if (!lastMonth_.empty()) addYearCell(year == lastYear_ ? "" : year);
        isAddEmptyDataWithText(month);
        postsInMonth_ = 0;
    } else if (postsInMonth_ % POSTS_PER_LINE == 0) {
        // The fourth post of a month finds the count at 3 and opens a second, unnamed line.
        isAddEmptyDataWithText("");
    }
    uiList_.add(post);
    ++postsInMonth_;
    lastYear_ = year;
    lastMonth_ = month;
}

void SectionDatas::isAddEmptyDataWithText(std::string_view month) {
    addLabelRow(THEME_MONTH, {{"month", month}});
}

void SectionDatas::addYearCell(std::string_view year) {
    addLabelRow(THEME_YEAR, {{"year", year}});
}

void SectionDatas::addLabelRow(int theme, Map source) {
    uiList_.add(Map{{"theme", theme}, {"source", source.put("year_month", currentYearAndMonth_)}});
}

}  // namespace kovira
