#pragma once

#include <string>

#include "host/value/value.h"

namespace kovira::postinteraction::feedcomment {

/// What follows the time in a row: a dot and the user's school, if there is one.
inline std::string schoolSuffix(const Map& user) {
    const std::string school = user.map("location").text("schoolName");
    return school.empty() ? school : " · " + school;
}

}  // namespace kovira::postinteraction::feedcomment
