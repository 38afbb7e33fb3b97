#pragma once

#include <cstdint>

// The red dot that leads from the profile's settings button to the clearing of a large cache.

namespace kovira {

class Context;

/// The per-device flag that the settings have shown the dot once, after which no page shows it.
inline constexpr const char* HAS_SEE_CACHE_FUNCTION = "HAS_SEE_CACHE_FUNCTION";

inline constexpr std::int64_t MEGABYTE = 1'000'000;

/// The configured size, in megabytes, at which the cache counts as large.
double showRedCacheSize(Context& context);

}  // namespace kovira
