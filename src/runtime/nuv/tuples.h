#pragma once

#include <string_view>

namespace kovira::nuv {

template <class First, class Second>
struct Pair {
    First first;
    Second second;

    /// The names of the fields, not their values.
    constexpr std::string_view toString() const { return "(first, second)"; }
};

template <class First, class Second, class Third>
struct Triple {
    First first;
    Second second;
    Third third;

    /// The names of the fields, not their values.
    constexpr std::string_view toString() const { return "(first, second, third)"; }
};

}  // namespace kovira::nuv
