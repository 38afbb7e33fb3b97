#pragma once

#include <string>
#include <string_view>

#include "runtime/nuv/collections/nuv_list.h"

namespace kovira::nuv {

/// The pieces of a text between any of the separator characters. Empty pieces are dropped.
NuvList<std::string> split(std::string_view text, std::string_view separators);

}  // namespace kovira::nuv
