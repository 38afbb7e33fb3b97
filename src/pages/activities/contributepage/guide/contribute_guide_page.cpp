/*
 * Shows the cover of one post and offers to enter it or to choose another. Both buttons report
 * their tap first and then lead to the contest page, with a query that tells it what to do next.
 * Entering needs a second request, and the page is left only when that succeeds.
 */
#include "pages/activities/contributepage/guide/contribute_guide_page.h"

#include <utility>

#include "pages/common/pop_show.h"

namespace kovira::activities::contributepage {
namespace {

/// What both buttons tell the contest page, followed by what each has to add.
Map publishQuery(const Map& further) {
    return Map{{"source", "publish"}, {"_ui_bg", "ffb1cb"}}.putAll(further);
}

}  // namespace

View ContributeGuidePage::buildContentView() {
    return Image(dataMap_.array("icons").text(1)).size(COVER_SIDE, COVER_SIDE).radius(RADIUS).gravity(Center);
}

View ContributeGuidePage::buildBottomView() {
    Label other = secondaryButton("选择其他").onTap([this] {
        dialog_.selectAction("join_chooseOther", "", [this] { chooseOther(); });
    });
    Label enter = primaryButton("立即投稿").onTap([this] {
        dialog_.selectAction("join_publish", feedId_, [this] { contribute(); });
    });
    return HStack{other.weight(1), enter.weight(1)}.spacing(15).fillParent();
}

void ContributeGuidePage::popShow() {
    reportPopShow(context_, "lumoPublish");
    context_.track("school_activity_guide_publish_windowshow");
}

void ContributeGuidePage::chooseOther() {
    openContestPage(publishQuery({{"_contribute", 1}}));
}

void ContributeGuidePage::contribute() {
    // Takes the flag and clears it in one step, so a second tap whose report also succeeds sends
    // no second entry while the first is under way.
    if (!std::exchange(canContribute_, false)) return;
    httpClient_.post(CONTRIBUTE_API, {{"feedId", feedId_}},
                     [this](const HttpResult& result) { onContributed(result); });
}

void ContributeGuidePage::onContributed(const HttpResult& result) {
    // Given back before the result is looked at, so that a refused entry can be tried again.
    canContribute_ = true;
    toastReply(context_, result);
    if (!result.success) return;
    postContributeSuccess(context_);
    openContestPage(publishQuery({{"_canvass", 1}, {"_feedId", feedId_}}));
}

}  // namespace kovira::activities::contributepage
