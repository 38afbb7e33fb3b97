#pragma once

#include <string>
#include <string_view>

namespace kovira {

class Context;

/// What the native app's cached profile says of the user. Whatever it lacks is empty.
struct SignedInUser {
    /// Whether an id of the server's is this user's. An empty one is nobody's.
    bool is(std::string_view id) const { return !id.empty() && id == userId; }

    std::string userId;
    std::string name;
    std::string avatar;
};

/// Reads the cache as it is now: read again on `USER_INFORMATION_UPDATE_COMPLETE`.
SignedInUser signedInUser(Context& context);

}  // namespace kovira
