/*
 * Builds the head row of the prize grid: the title input with its random button, between two
 * headings. The field is set up and placed in the cell first and handed to `onBuilt` last, so the
 * page can write a title into it at once. Later taps on the button go to `onRandom`.
 */
#include "pages/activities/scrapingactivity/make/head_cell.h"

#include "pages/activities/scrapingactivity/common.h"
#include "pages/activities/scrapingactivity/make/prize_row.h"

namespace kovira::activities::scrapingactivity {
namespace {

constexpr int MAX_TITLE_LENGTH = 12;

Label heading(std::string_view text) {
    return Label(text).font(BODY).bold().color(INK);
}

}  // namespace

void HeadCell::build(Cell cell, const std::function<void(const TextInput&)>& onBuilt,
                     const std::function<void()>& onRandom) {
    field_.maxLength(MAX_TITLE_LENGTH)
        .placeholder("至少输入一个字哦~")
        .placeholderColor(INK.withAlpha(0.3))
        .font({16, FontWeight::Medium})
        .color(INK)
        .cursorColor(RED);
    Image random = Image(hostImage("/s1/u/bcajcjihj/random.png")).size(50, 21).onTap(onRandom);

    // The field's right margin of 80 keeps typed text clear of the random button, which is 50 wide
    // and lies over the same box.
    cell.add(VStack{heading("写留言").marginTop(10),
                    ZStack{field_.fillParent().margins(0, 80, 0, SIDE_MARGIN),
                           random.gravity(Right | CenterVertical).marginRight(SIDE_MARGIN)}
                        .size(MatchParent, 65)
                        .marginTop(12)
                        .background(WHITE)
                        .radius(15)
                        .border(0.5, HAIRLINE),
                    heading("塞些奖品（至多6个）").margins(24, 0, 12, 0)}
                 .width(context_.device().screenWidth(MAKER_DEFAULT_WIDTH) - 2 * SIDE_MARGIN));
    onBuilt(field_);
}

}  // namespace kovira::activities::scrapingactivity
