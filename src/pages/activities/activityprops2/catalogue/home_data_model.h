#pragma once

#include "pages/activities/activityprops2/common.h"

namespace kovira::activities::activityprops2 {

/// What the catalogue was opened for.
struct HomeDataModel {
    explicit HomeDataModel(const Map& input)
        : pageSource(input.text("pageSource")),
          pageType(input.text("type", PageType::TO_PERSON)),
          pageData(input.map("pageData")) {}

    // The post of `TO_FEED`.
    std::string src() const { return pageData.text("src"); }
    bool isPhoto() const { return pageData.text("feedType") == "1"; }
    std::string feedId() const { return pageData.text("feedId"); }
    /// The person of `TO_PERSON`.
    std::string remoteId() const { return pageData.text("remoteId"); }

    std::string pageSource;
    /// The casting mode.
    std::string pageType;
    Map pageData;
};

}  // namespace kovira::activities::activityprops2
