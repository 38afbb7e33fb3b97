/*
 * Holds the number that bundle() gives as its id.
 */
#pragma once

namespace kovira::album::feedminilistpage {

inline constexpr int BUNDLE_ID = 1003946;

}  // namespace kovira::album::feedminilistpage
