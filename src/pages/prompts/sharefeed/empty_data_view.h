#pragma once

#include "host/view/view.h"

namespace kovira::prompts::sharefeed {

/// Says that there is no chat to share to.
class EmptyDataView : public Styled<EmptyDataView> {
public:
    EmptyDataView();
};

}  // namespace kovira::prompts::sharefeed
