#pragma once

#include <functional>

#include "host/value/value.h"

namespace kovira {

/// The friend list as it was last seen.
class KVFriendListCache {
public:
    virtual ~KVFriendListCache() = default;

    /// Answers later, with an empty map if nothing was ever written.
    virtual void read(std::function<void(const Map& record)> callback) = 0;
    virtual void write(const Map& record) = 0;
};

}  // namespace kovira
