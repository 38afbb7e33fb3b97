#pragma once

#include <string_view>

namespace kovira {

/// The platform's own toast, which is there even on a host without `KVToast`.
class TimedToast {
public:
    virtual ~TimedToast() = default;

    virtual void show(std::string_view text, double seconds) = 0;
};

}  // namespace kovira
