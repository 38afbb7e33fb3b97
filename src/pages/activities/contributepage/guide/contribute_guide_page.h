/*
 * Declares the guide for a single post, which builds on the shared frame and report of
 * `GuidePage`.
 */
#pragma once

#include "pages/activities/contributepage/guide/guide_page.h"

namespace kovira::activities::contributepage {

/// Offers to enter the post that its input names.
class ContributeGuidePage : public GuidePage {
public:
    using GuidePage::GuidePage;

private:
    View buildContentView() override;
    View buildBottomView() override;
    void popShow() override;

    void chooseOther();
    void contribute();
    void onContributed(const HttpResult& result);

    HttpClient httpClient_{context_};
    // Read from the base class's `dataMap_`, which is ready before this member.
    std::string feedId_ = dataMap_.text("feedId");
    // False from the sending of an entry until its reply.
    bool canContribute_ = true;
};

}  // namespace kovira::activities::contributepage
