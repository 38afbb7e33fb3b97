#pragma once

#include <string_view>

#include "host/view/label.h"
#include "host/view/stack.h"

namespace kovira {

/// What stands for a list that has nothing to show: a picture over a title and a hint. It is as wide as its parent.
VStack emptyColumn(std::string_view title, Label hint);

/// The same in place of a page's list: it fills its parent, and stands a little above the middle.
VStack emptyPanel(std::string_view title, std::string_view hint);

}  // namespace kovira
