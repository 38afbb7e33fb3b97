#pragma once

#include "host/value/value.h"

namespace kovira::nuv {

/// Writes a line to the debug console: the standard error stream, and only while `KOVIRA_DEBUG` is set.
void println(const Value& value);

}  // namespace kovira::nuv
