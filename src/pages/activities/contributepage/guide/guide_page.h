#pragma once

#include "pages/activities/contributepage/guide/activity_dialog_group.h"

namespace kovira::activities::contributepage {

/// A pop-up that invites the user into the contest. The guides differ in their content, buttons and reports.
class GuidePage {
public:
    explicit GuidePage(Context& context) : context_(context) {}
    virtual ~GuidePage() = default;

    void build();

protected:
    virtual View buildContentView() = 0;
    virtual View buildBottomView() = 0;
    virtual void popShow() = 0;

    /// "去看看": leads to the input's `clickGoto`, else to the contest page, which is told the `source`.
    View lookButton(const std::string& reportType, const std::string& source);
    void openContestPage(const Map& query);

    Context& context_;
    Map dataMap_ = context_.window().extraInitMap();
    ActivityDialogGroup dialog_{context_};

private:
    ZStack buildRoot();
    View buildBase();
    void openClickGoto(std::string_view source);
};

}  // namespace kovira::activities::contributepage
