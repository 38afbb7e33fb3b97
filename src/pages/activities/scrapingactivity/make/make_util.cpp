/*
 * Does the card maker's server work and builds the routes of its two sheets. A custom prize is
 * posted for checking and enters the grid only if it passes; the caller is then called back to
 * redraw. Publishing posts the finished card, announces it to all runtimes, and replaces the page
 * with the share route. A failed request leaves the grid and the page as they were.
 */
#include "pages/activities/scrapingactivity/make/make_util.h"

#include <algorithm>

#include "pages/activities/scrapingactivity/common.h"
#include "pages/activities/scrapingactivity/make/prize_row.h"
#include "pages/activities/scrapingactivity/make/red_wallet_page.h"
#include "pages/common/toast.h"
#include "pages/common/value_or.h"
#include "runtime/foundation/app_config_util.h"

namespace kovira::activities::scrapingactivity {
namespace {

constexpr const char* CHECK_API = "/ext2/kovira/guaguale/activity/predictCheck";
constexpr const char* CREATE_CARD_API = "/ext2/kovira/guaguale/activity/createCard";

/// Where a new custom prize goes: the fourth tile, after the head row.
constexpr int INSERT_POSITION = 5;

/// The tiles that add a custom prize have the same types, but an `editType` too.
bool isCustomPrize(const Map& row) {
    // Without the `editType` test, the tiles that open an editor would count towards the limit and
    // could be removed to make room.
    const std::string type = row.text("type");
    return (type == "IMG" || type == "TEXT") && row.text("editType").empty();
}

}  // namespace

Array MakeUtil::getSelectMaps(const Array& list) {
    Array ticked;
    for (const Map& row : list.maps()) {
        if (isChecked(row)) ticked.add(row);
    }
    return ticked;
}

Array MakeUtil::getRequestParam(const Array& list) {
    Array prizes;
    for (const Map& row : getSelectMaps(list).maps()) {
        // The file name goes out as `image`. The keys below keep their names, while fields that
        // only serve the grid, such as `checked` and `imageSmall`, are left out.
        Map prize{{"image", row.text("filename")}};
        for (const char* key : {"type", "content", "predictInfo", "color", "innerPrizeId"}) {
            prize.put(key, row.text(key));
        }
        prizes.add(prize);
    }
    return prizes;
}

void MakeUtil::tryInsert(const Map& request, const Array& list, const std::function<void()>& insertInvoke) {
    context_.toast().showLoading();
    // The list and the callback are captured by value, since the reply arrives after this method
    // has returned and its reference parameters may be gone.
    httpClient_.post(CHECK_API, request, [this, list, insertInvoke](const HttpResult& result) {
        context_.toast().endLoading();
        if (result.success) {
            tryInsertToFive(result.data(), list);
            // Runs after the insertion, so the redraw already finds the new row.
            insertInvoke();
        }
        toastReply(context_, result);
    });
}

void MakeUtil::tryInsertToFive(const Map& newRow, Array list) {
    // The new prize comes in ticked only while fewer than six are ticked, which keeps the tick
    // limit intact.
    if (getSelectMaps(list).size() < MAX_CHECKED) setChecked(newRow, true);

    std::vector<Map> customPrizes = list.maps();
    std::erase_if(customPrizes, std::not_fn(isCustomPrize));
    // With six custom prizes in the grid, the last in grid order makes room, so their number stays
    // at six.
    if (std::ssize(customPrizes) >= MAX_CHECKED) list.remove(customPrizes.back());

    // A short list gets the row at its end: with 3 rows the position is min(5, 4) = 4, with 9 rows
    // it is 5.
    list.insert(std::min(INSERT_POSITION, list.size() + 1), newRow);
}

void MakeUtil::publish(const Map& request) {
    context_.toast().showLoading();
    httpClient_.post(CREATE_CARD_API, request, [this](const HttpResult& result) {
        context_.toast().endLoading();
        toastReply(context_, result);
        // On failure the page stays open with the user's title and ticks, so publishing can be
        // tried again.
        if (!result.success) return;
        const Map card = result.data();
        postEvent(context_, "CreateCardSuccess", ALL_RUNTIMES, Map{{"id", valueOr(card, "id", "")}});
        context_.navigator().openAndClose(Route::parse(card.text("shareGoto")));
    });
}

Route MakeUtil::getEditTextGoto() const {
    return {Route::BUNDLE_PAGE,
            {{"url", entryUrl("customTextIndexNuv")},
             {"pTopH", 0},
             {"pIndicator", 1},
             {"showType", "present"},
             {"extraInitMapStr", ""},
             {"topTouchArea", -1}}};
}

// The height comes from `RedWalletPage`, so route and sheet agree on it. The type in the init map
// is what the sheet sends back on confirmation, and `cancelReward` looks for a row with it.
Route MakeUtil::getRedWalletDialogGoto() const {
    return {Route::BUNDLE_PAGE,
            {{"url", entryUrl("redWalletIndexNuv")},
             {"pTopH", 0},
             {"pHeight", std::to_string(RedWalletPage::HEIGHT)},
             {"pIndicator", 1},
             {"showType", "present"},
             {"bgColor", "#66000000"},
             {"extraInitMapStr", toJson(Map{{"type", PRIZE_OFFICIAL}})},
             {"topTouchArea", -1}}};
}

std::string MakeUtil::entryUrl(std::string_view module) const {
    return EntryAddress{.folder = BUNDLE_FOLDER, .module = module, .bundleId = BUNDLE_ID}.url(
        context_.instance<AppConfigUtil>().getDomain());
}

}  // namespace kovira::activities::scrapingactivity
