#pragma once

#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/bundles.h"

namespace kovira {

/// Every entry of the compiled bundles, named as `kovira list` names it.
inline std::vector<std::string> allEntries() {
    std::vector<std::string> names;
    for (const Bundle& bundle : compiledBundles()) {
        for (const Entry& entry : bundle.entries) {
            names.push_back(bundle.folder + "/" + entry.module);
        }
    }
    return names;
}

/// The test's name of an entry's row: its name with the folder's slash made an underscore.
inline std::string entryTestName(const testing::TestParamInfo<std::string>& entry) {
    return std::regex_replace(entry.param, std::regex("/"), "_");
}

}  // namespace kovira
