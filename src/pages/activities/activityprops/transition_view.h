#pragma once

#include "pages/common/kit.h"

namespace kovira::activities::activityprops {

/// A picture before a prop's effect, an arrow, and the picture after it.
class TransitionView : public Styled<TransitionView> {
public:
    /// What is left empty does not show.
    struct Content {
        std::string leftImg;
        /// The prop's cover, laid over the left picture.
        std::string leftOverlay;
        std::string leftPropIcon;
        std::string leftPropText;
        std::string arrowPath = "/s1/u/ehbehgfg/ic_transition_arrow.png";
        std::string rightImg;
        std::string rightPropText;
    };

    TransitionView(Context& context, const Content& content);
};

}  // namespace kovira::activities::activityprops
