#pragma once

#include <string>

#include "host/value/value.h"

namespace kovira::prompts::sharefeed {

/// A recent chat, with one friend or with a group.
struct Chat {
    /// Reads an entry of the server's list.
    static Chat of(const Map& entry);

    /// The chat's kind, as usage events name it.
    std::string groupTypeString() const;

    std::string userId;
    std::string chatType;
    std::string name;
    std::string avatar;
    double groupType = 0;
};

}  // namespace kovira::prompts::sharefeed
