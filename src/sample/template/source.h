#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/value/value.h"
#include "sample/embedded_files.h"

namespace kovira::sample {

/// A piece of a data file that knows where it stands, so that a fault can say so.
struct Source {
    /// The whole file, which must be a JSON object.
    static Source parse(const File& file);

    /// The member of an object. Its value is absent when there is none.
    Source member(std::string_view key) const;
    /// The keys of an object; none of an absent value.
    std::vector<std::string> keys() const;
    /// The elements of a list, or else this piece alone.
    std::vector<Source> oneOrMany() const;

    void allowOnly(const std::vector<std::string_view>& allowed) const;
    [[noreturn]] void fail(const std::string& fault) const;

    Value value;
    std::string place;
};

}  // namespace kovira::sample
