#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "runtime/foundation/base_http_helper.h"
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
    /// If given, the call's client hands a call without an answer to the page, and this checks what the page's
    /// failure path then shows: its rows or empty state, the exact text of its toast, the routes it opens, what it
    /// records, whether it closes. Without it, the client is silent or the failure path changes nothing, and a
    /// dropped call must look like one still on its way, but for the released mark and indicator and `toasts`.
    Story::Steps failure = {};
    /// Without `failure`: exactly the toasts that a dropped call adds to those of one still on its way, the client's
    /// "网络异常" where it is asked to say it. None unless given; a row with `failure` checks its toasts there.
    std::vector<std::string> toasts = {};

    friend void PrintTo(const Call& call, std::ostream* out) { *out << call.path; }
};

/// A call without an answer takes the path that its client gives it: nothing, or the page's failure path.
class NoAnswer : public Story, public testing::WithParamInterface<Call> {};

/// The test's name of a row.
inline std::string nameOf(const testing::TestParamInfo<Call>& row) {
    return row.param.name;
}

}  // namespace kovira
