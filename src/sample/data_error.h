#pragma once

#include <stdexcept>
#include <string>

namespace kovira::sample {

/// A fault in a data file. Its text names the file and the place in it.
class DataError : public std::runtime_error {
public:
    DataError(const std::string& place, const std::string& fault) : std::runtime_error(place + ": " + fault) {}
};

}  // namespace kovira::sample
