#pragma once

#include <string_view>

namespace kovira {

/// The phone's clipboard.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual void setText(std::string_view text) = 0;
};

}  // namespace kovira
