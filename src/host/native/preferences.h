#pragma once

#include <string>
#include <string_view>

namespace kovira {

/// Texts stored by key.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual std::string get(std::string_view key, std::string_view fallback) = 0;
    virtual void save(std::string_view key, std::string_view value) = 0;
};

}  // namespace kovira
