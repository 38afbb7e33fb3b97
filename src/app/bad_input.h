#pragma once

#include <stdexcept>

namespace kovira::app {

/// Something that the user gave cannot be used. The text is one line that says what is wrong.
class BadInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kovira::app
