#pragma once

#include <cstdint>
#include <functional>

namespace kovira {

/// The app's cache. Both calls answer later, once.
class KVDiskManager {
public:
    virtual ~KVDiskManager() = default;

    virtual void getCacheSize(std::function<void(std::int64_t bytes)> callback) = 0;
    virtual void deleteCache(std::function<void()> callback) = 0;
};

}  // namespace kovira
