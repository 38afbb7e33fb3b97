#pragma once

#include <ostream>
#include <string>

#include "whole/story.h"

namespace kovira {

/// A call that a page makes, and the steps by which a user brings it about.
struct Call {
    /// Names the row in the test's name: letters, digits and underscores.
    std::string name;
    std::string path;
    /// Brings the page to where the call is made. Without `act`, they make the call: it is one of the page's first.
    Story::Steps steps;
    /// If given: what the user does next to make the call, after `steps` have been answered as usual.
    Story::Steps act = {};
    Platform platform = Platform::IOS;
    /// If given: what the user does next to make the call again, which a released in-flight mark lets through.
    Story::Steps again = {};

    friend void PrintTo(const Call& call, std::ostream* out) { *out << call.path; }
};

/// A call without an answer is met as if nothing had arrived.
class NoAnswer : public Story, public testing::WithParamInterface<Call> {};

/// The test's name of a row.
inline std::string nameOf(const testing::TestParamInfo<Call>& row) {
    return row.param.name;
}

}  // namespace kovira
