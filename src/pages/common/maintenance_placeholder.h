#pragma once

#include "host/view/view.h"

namespace kovira {

class Context;

/// The whole content of a page that is under maintenance, to add to its window. The picture and its two lines stand
/// `lift` above the middle.
View maintenancePlaceholder(Context& context, double lift = 0);

}  // namespace kovira
