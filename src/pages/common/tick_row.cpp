#include "pages/common/tick_row.h"

namespace kovira {

TickRow::TickRow(Label words, const Options& options) : TickRow(HStack(), words, options) {}

TickRow::TickRow(HStack row, Label words, const Options& options) : Styled(row), tickedIcon_(options.tickedIcon) {
    tick_.url(options.startsTicked ? options.tickedIcon : options.untickedIcon);
    ZStack box = ZStack{tick_}.padding(0, 6, 0, 0);
    row.add(box, words).alignChildren(CenterVertical);

    // The picture is the state, so every copy of this handle agrees on it.
    View target = options.wordsFlip ? View(row) : View(box);
    target.onTap([tick = tick_, options]() mutable {
        tick.url(tick.url() == options.tickedIcon ? options.untickedIcon : options.tickedIcon);
    });
}

}  // namespace kovira
