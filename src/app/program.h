#pragma once

#include <vector>

#include "host/shell/bundle.h"

namespace kovira::app {

enum class ExitCode {
    Success = 0,
    /// A step found nothing, or a page raised.
    Failure = 1,
    BadInput = 2,
};

/// Does what the command line asks, with these bundles as the app's pages.
ExitCode run(int argc, const char* const* argv, std::vector<Bundle> bundles);

}  // namespace kovira::app
