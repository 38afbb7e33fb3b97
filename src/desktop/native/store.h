#pragma once

#include <filesystem>
#include <string_view>

#include "host/value/value.h"

namespace kovira::desktop {

/// Values by key that last across runs, as one JSON file. What goes in and what comes out are copies.
class Store {
public:
    /// With an empty path it lives in memory only. A damaged file is set aside, with a message.
    explicit Store(std::filesystem::path file = {});

    Value get(std::string_view key) const;
    /// Writes the file anew, all or nothing. An absent value removes the key.
    void put(std::string_view key, const Value& value);

private:
    void load();
    void setAside();

    std::filesystem::path file_;
    Map values_;
};

}  // namespace kovira::desktop
