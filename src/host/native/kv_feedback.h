#pragma once

namespace kovira {

/// Haptic feedback.
class KVFeedback {
public:
    virtual ~KVFeedback() = default;

    /// Style 0 is a light tap.
    virtual void impactOccurred(int style) = 0;
};

}  // namespace kovira
