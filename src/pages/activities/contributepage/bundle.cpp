/*
 * Describes the contest bundle to the host: each entry ties a module name and a title to the
 * function that builds the page and to its presentation. The guides are wrapped in `dimmed`, while
 * entering a post and its success page come as sheets. Pages go through `buildPage`, except the
 * success page, which also takes a post id.
 */
#include "host/shell/bundle.h"

#include "pages/activities/contributepage/contribute/contribute_page.h"
#include "pages/activities/contributepage/guide/contribute_guide_page.h"
#include "pages/activities/contributepage/guide/friend_guide_page.h"
#include "pages/activities/contributepage/guide/system_guide_page.h"
#include "pages/activities/contributepage/kv_vote_popup_page.h"
#include "pages/activities/contributepage/success_page.h"
#include "pages/common/build_page.h"
#include "pages/common/dimmed.h"

namespace kovira::activities::contributepage {
namespace {

void successMain(Context& context) {
    // The key must match the one that `ContributePage::openSuccessPage` writes into the route's
    // `extraInitMapStr`.
    context.make<SuccessPage>(context.window().extraInitMap().text("feedId")).onCreate();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = BUNDLE_FOLDER,
        .id = BUNDLE_ID,
        .version = "1.0.0",
        .entries =
            {
                {"contributeGuideIndexNuv", "高校战投稿引导", dimmed(buildPage<ContributeGuidePage>),
                 Presentation::dialog()},
                {"friendGuideIndexNuv", "高校战朋友邀请", dimmed(buildPage<FriendGuidePage>), Presentation::dialog()},
                {"systemGuideIndexNuv", "高校战活动介绍", dimmed(buildPage<SystemGuidePage>), Presentation::dialog()},
                {"contributeIndexNuv", "高校战投稿", buildPage<ContributePage>, Presentation::sheet().withIndicator()},
                {SuccessPage::MODULE, "投稿完成", successMain, Presentation::sheet(SuccessPage::HEIGHT)},
                {"votePopupIndexNuv", "为TA投票", buildPage<KVVotePopupPage>, Presentation::dialog()},
            },
    };
}

}  // namespace kovira::activities::contributepage
