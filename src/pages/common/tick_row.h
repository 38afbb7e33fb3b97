#pragma once

#include <string>

#include "host/view/image.h"
#include "host/view/label.h"
#include "host/view/stack.h"

namespace kovira {

/// A tick box with words beside it. It flips by itself; the page keeps it as a member, and asks `isTicked`.
///
///     TickRow invite_{inviteText_, {.tickedIcon = hostImage(TICKED), .untickedIcon = hostImage(UNTICKED)}};
class TickRow : public Styled<TickRow> {
public:
    struct Options {
        std::string tickedIcon;
        std::string untickedIcon;
        bool startsTicked = true;
        /// False for words with links of their own: then only the box flips.
        bool wordsFlip = true;
    };

    /// The words keep the look that the page gives them.
    TickRow(Label words, const Options& options);

    bool isTicked() const { return tick_.url() == tickedIcon_; }

private:
    TickRow(HStack row, Label words, const Options& options);

    Image tick_ = Image().size(22, 22);
    std::string tickedIcon_;
};

}  // namespace kovira
