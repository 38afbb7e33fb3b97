#pragma once

#include "pages/activities/props/common.h"

namespace kovira::activities::activityprops {

/// The texts that the server sent with a cast, for each of its screens. A screen has a text of its own for every key
/// that is missing; one that is present and empty shows empty.
class MergeTextHelper {
public:
    explicit MergeTextHelper(const Map& cast)
        : isTransfer_(cast.text("source") == props::TYPE_TRANSFER),
          stages_(cast.map(isTransfer_ ? "transferMap" : "magicMap")) {}

    bool isTransfer() const { return isTransfer_; }

    Map getMerging() const { return stages_.map("merging"); }
    Map getMergeSuccess() const { return stages_.map("mergeSuccess"); }
    Map getMergeFail() const { return stages_.map("mergeFail"); }
    Map getMergeNoFeed() const { return stages_.map("mergeNoFeed"); }

private:
    bool isTransfer_;
    Map stages_;
};

}  // namespace kovira::activities::activityprops
