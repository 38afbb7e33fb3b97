#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/page_test.h"

namespace kovira {

/// A state that an entry's own tests open it in, beyond its sample: another input, or replies of another kind. The
/// long-text test opens each with its texts made long, as it opens every entry with its sample.
struct Scene {
    std::string entry;
    std::string name;
    /// Merged into the sample's extra map.
    Map extraInitMap;
    /// Envelopes by path, in place of the sample's.
    std::vector<std::pair<std::string, Map>> replies;
    /// How native operations behave, in place of succeeding.
    std::vector<std::pair<std::string, Outcome>> native;
    /// Merged into the sample's URL parameters, for the pages that read their texts there.
    Map urlParams;
};

/// The scenes of every subsystem, which each file of scenes adds to as the program starts.
const std::vector<Scene>& scenes();

/// Adds a subsystem's scenes: `const SceneList SOME_SCENES{{...}};` at a file's namespace scope.
struct SceneList {
    explicit SceneList(std::vector<Scene> scenes);
};

}  // namespace kovira
