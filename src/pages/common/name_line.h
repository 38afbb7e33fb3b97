#pragma once

#include "host/view/label.h"
#include "host/view/stack.h"

namespace kovira {

/// A person's name and the tag beside it, on one line. When the line is short of room the longer of the two is cut
/// with "…", down to the length of the other and then both, so that a short name stays whole beside a long tag and a
/// short tag beside a long name.
inline HStack nameLine(const Label& name, const Label& tag) {
    return HStack{name, tag}.longestGivesFirst();
}

}  // namespace kovira
