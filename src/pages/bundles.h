#pragma once

#include <vector>

#include "host/shell/bundle.h"

namespace kovira {

/// The bundles compiled into this program. The build writes this function from the `bundle.cpp` files that it finds.
std::vector<Bundle> compiledBundles();

}  // namespace kovira
