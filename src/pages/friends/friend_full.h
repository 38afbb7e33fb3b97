#pragma once

#include <cstdint>

namespace kovira::friends {

/// The result code that says that the user's friend list is full.
inline constexpr std::int64_t FRIEND_FULL_CODE = 600001;

}  // namespace kovira::friends
