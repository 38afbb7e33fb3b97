#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "host/value/value.h"

namespace kovira::desktop {

/// Values by key that last across runs, as one JSON file. What goes in and what comes out are copies.
///
/// It is read on the UI thread as the app starts, so it holds no more than can be read in an instant.
class Store {
public:
    /// The most that its values may take as JSON.
    static constexpr std::uintmax_t MAX_BYTES = 4 << 20;

    /// With an empty path it lives in memory only. A damaged file, or one larger than MAX_BYTES, is set aside unread,
    /// with a message.
    explicit Store(std::filesystem::path file = {});

    Value get(std::string_view key) const;
    /// Writes the file anew, all or nothing. An absent value removes the key, and so does one that would take the
    /// store past MAX_BYTES or past the values that a JSON text may hold, with a message.
    void put(std::string_view key, const Value& value);

private:
    void load();
    void setAside(std::string_view why);

    std::filesystem::path file_;
    Map values_;
};

}  // namespace kovira::desktop
