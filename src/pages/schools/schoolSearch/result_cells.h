#pragma once

#include "pages/common/kit.h"

namespace kovira::schools::schoolsearch {

/// The line for a user whose school is not listed. It leads to the feedback page.
class NoticeView : public Styled<NoticeView> {
public:
    explicit NoticeView(Context& context);
};

/// One school that the search found.
class SchoolCell : public Row {
public:
    void build(Cell cell);
    void fillData(const Map& school) { name_.text(school.text("schoolName")); }

private:
    Label name_ = Label().font(16);
};

/// The last row of the results.
class NoticeCell : public Row {
public:
    explicit NoticeCell(Context& context) : context_(context) {}

    void init(Cell cell) { cell.add(NoticeView(context_)); }

private:
    Context& context_;
};

}  // namespace kovira::schools::schoolsearch
