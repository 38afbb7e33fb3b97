#pragma once

#include <string>
#include <string_view>

#include "host/value/value.h"

namespace kovira {

/// What matters in an address such as `https://host/project/<folder>/v-/1.x/sources/<module>.zyl?_bid=1`.
struct EntryUrl {
    /// What the address does not have stays empty.
    static EntryUrl parse(std::string_view url);

    std::string folder;
    std::string module;
    /// Decoded texts.
    Map query;
};

}  // namespace kovira
