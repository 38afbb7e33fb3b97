#pragma once

#include <functional>
#include <string>

#include "desktop/drive/driver.h"

namespace kovira::app {

/// One `--step` of the command line.
struct Step {
    /// Raises `BadInput`.
    static Step parse(const std::string& text);

    std::string text;
    std::function<desktop::Driver::Outcome(desktop::Driver&)> perform;
};

}  // namespace kovira::app
