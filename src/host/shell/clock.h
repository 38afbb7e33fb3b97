#pragma once

namespace kovira {

/// The time of day as the pages see it.
class Clock {
public:
    virtual ~Clock() = default;

    virtual double secondsSinceEpoch() const = 0;
};

}  // namespace kovira
