/*
 * Describes the scratch-card bundle to the host as a table from entry name to title, page builder
 * and presentation. Pages that declare a `HEIGHT` pass it to their sheet, so the size is changed
 * in the page's class and not here.
 */
#include "host/shell/bundle.h"

#include "pages/activities/scrapingactivity/award/award_page.h"
#include "pages/activities/scrapingactivity/award_fail_page.h"
#include "pages/activities/scrapingactivity/gua_gua_alert_page.h"
#include "pages/activities/scrapingactivity/invite_page.h"
#include "pages/activities/scrapingactivity/make/kv_custom_text_view.h"
#include "pages/activities/scrapingactivity/make/make_scratch_page.h"
#include "pages/activities/scrapingactivity/make/red_wallet_page.h"
#include "pages/activities/scrapingactivity/share_page.h"
#include "pages/common/build_page.h"
#include "pages/common/dimmed.h"

namespace kovira::activities::scrapingactivity {

Bundle bundle() {
    // Designated initialisers must keep the order in which `Bundle` declares its fields.
    // `awardFailIndexNuv` is wrapped in `dimmed` because its page paints no backdrop, while the
    // page of `guagualeIndexNuv` paints `DIMMING` itself and would be darkened twice. `indexNuv`
    // has a title but no page builder.
    return {
        .folder = BUNDLE_FOLDER,
        .id = BUNDLE_ID,
        .version = "1.0.0",
        .entries =
            {
                {"makeIndexNuv", "制作刮刮乐", buildPage<MakeScratchPage>, Presentation::sheet().withIndicator()},
                {"customTextIndexNuv", "自定义奖励", buildPage<KVCustomTextView>, Presentation::sheet()},
                {"redWalletIndexNuv", "取消官方奖励", buildPage<RedWalletPage>,
                 Presentation::sheet(RedWalletPage::HEIGHT)},
                {"guagualeIndexNuv", "收到刮刮乐", buildPage<GuaGuaAlertPage>, Presentation::dialog()},
                {"indexNuv", "刮刮乐（空入口）"},
                {"inviteIndexNuv", "邀请朋友玩刮刮乐", buildPage<InvitePage>, Presentation::sheet(InvitePage::HEIGHT)},
                {"shareIndexNuv", "分享刮刮乐", buildPage<SharePage>, Presentation::sheet(SharePage::HEIGHT)},
                {"awardIndexNuv", "开奖人", buildPage<AwardPage>, Presentation::sheet()},
                {"awardFailIndexNuv", "红包发放失败", dimmed(buildPage<AwardFailPage>), Presentation::dialog()},
            },
    };
}

}  // namespace kovira::activities::scrapingactivity
