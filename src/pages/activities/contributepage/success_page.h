#pragma once

#include "pages/activities/contributepage/common.h"
#include "pages/common/tick_row.h"

namespace kovira::activities::contributepage {

/// Confirms that a post was entered, and asks the user to canvass votes for it.
class SuccessPage {
public:
    static constexpr const char* MODULE = "successIndexNuv";
    static constexpr int HEIGHT = 527;

    SuccessPage(Context& context, std::string_view feedId) : context_(context), feedId_(feedId) {}

    void onCreate();

private:
    static constexpr const char* CHEKED_URL = "/s1/u/ehbehgfg/ic_checked.png";
    static constexpr const char* UNCHEKED_URL = "/s1/u/ehbehgfg/ic_unchecked.png";

    void initView();
    View newCover();
    /// On success it shows the server's texts, and then runs the follow-up.
    void fetchPageData(std::function<void()> followUp = {});
    void refreshView();
    void canvass();
    void gotoNextPage();

    Context& context_;
    BaseHttpHelper httpHelper_ = apiClient(context_);
    std::string feedId_;
    /// Absent until a fetch has succeeded.
    std::optional<Map> data_;

    Label tvTitle_ = Label().font(HEADLINE);
    Label tvSubtitle_ = Label().font(BODY).color(TEXT_SECONDARY);
    Image ivCover_;
    Label tvInvite_ = Label().font(14).color(TEXT_SECONDARY);
    TickRow inviteView_{tvInvite_, {.tickedIcon = hostImage(CHEKED_URL), .untickedIcon = hostImage(UNCHEKED_URL)}};
    Label tvBtn_ = primaryButton();
};

}  // namespace kovira::activities::contributepage
