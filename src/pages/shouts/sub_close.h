#pragma once

namespace kovira::shouts {

/// Tells the native app that a page which it opened over its shouts has gone.
inline constexpr const char* SHOUT_FEED_SUB_CLOSE = "SHOUT_FEED_SUB_CLOSE";

}  // namespace kovira::shouts
