#pragma once

namespace kovira::album::feedminilistpage {

// The native app makes, publishes and deletes the memory videos, and tells the pages.

inline constexpr const char* CREAT_MEMORY_SUC = "CREAT_MEMORY_SUC";
inline constexpr const char* PUBLISH_SUCCESS_MEMORY = "PUBLISH_SUCCESS_MEMORY";
/// Carries the `memoryId`.
inline constexpr const char* DELETE_MEMORY = "DELETE_MEMORY";

}  // namespace kovira::album::feedminilistpage
