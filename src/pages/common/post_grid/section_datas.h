#pragma once

#include <string>
#include <string_view>

#include "host/value/value.h"

namespace kovira {

/// The `theme` of a row for a `MonthCell`. Its `source` holds `month`, empty on a month's further lines.
inline constexpr int THEME_MONTH = -1;
/// The `theme` of a row for a `YearCell`. Its `source` holds `year`, empty between two months of one year.
inline constexpr int THEME_YEAR = -2;

/// Turns posts into the rows of a grid by months: a month row opens each line of three posts, and a year row stands
/// between two months. Every row's `source` gets its `year_month`, such as "2024/05". Used through `Context::instance`.
class SectionDatas {
public:
    /// Starts over with these posts, or appends them as the next page. Their order is kept, and each is its own row.
    void handleData(const Array& dataList, bool isAppend);
    /// The rows themselves, so it follows every change.
    Array getUIList() const { return uiList_; }

private:
    void addPost(const Map& post);
    void isAddEmptyDataWithText(std::string_view month);
    void addYearCell(std::string_view year);
    void addLabelRow(int theme, Map source);

    Array uiList_;
    int postsInMonth_ = 0;
    std::string lastYear_;
    /// Empty before the first post.
    std::string lastMonth_;
    std::string currentYearAndMonth_;
};

}  // namespace kovira
