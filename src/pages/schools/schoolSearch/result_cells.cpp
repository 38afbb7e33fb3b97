#include "pages/schools/schoolSearch/result_cells.h"

namespace kovira::schools::schoolsearch {
namespace {

constexpr double SCHOOL_CELL_HEIGHT = 47;
constexpr double NOTICE_CELL_HEIGHT = 65;

View noticeLine(Context& context) {
    const auto openFeedback = [&context] { context.navigator().open({"ProductRecommendationsPage"}); };
    return HStack{Label("没找到你的学校？ ").font(14).color(TEXT_FAINT),
                  Label("告诉我们").font(14).color(ACCENT).height(MatchParent).onTap(openFeedback)}
        .alignChildren(Center)
        .size(MatchParent, NOTICE_CELL_HEIGHT);
}

}  // namespace

NoticeView::NoticeView(Context& context) : Styled(noticeLine(context)) {}

void SchoolCell::build(Cell cell) {
    cell.add(name_.size(MatchParent, SCHOOL_CELL_HEIGHT).marginSides(2 * SIDE_MARGIN));
}

}  // namespace kovira::schools::schoolsearch
