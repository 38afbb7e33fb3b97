#pragma once

#include <string_view>

namespace kovira {

/// Short messages, and the app's one loading indicator. Both outlive the window that asked for them.
class KVToast {
public:
    virtual ~KVToast() = default;

    virtual void show(std::string_view text) = 0;
    /// Blocks taps and sends until the next `endLoading`, whoever calls it: showings are not counted.
    virtual void showLoading() = 0;
    /// Android's way to show the indicator while the native app picks an image.
    virtual void forceShowLoading() = 0;
    virtual void endLoading() = 0;
};

}  // namespace kovira
