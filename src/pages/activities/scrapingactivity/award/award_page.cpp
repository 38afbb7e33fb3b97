/*
 * Shows a prize with the list of users who scratched it, loaded page by page. `build` sends the
 * first request, whose reply builds the views; later requests come from rows that scroll into
 * view. Both go through `requestApiData`, which sends one at a time, and `addToList` takes in
 * their pages. `transmit_` carries the server's cursor from one reply to the next request.
 */
#include "pages/activities/scrapingactivity/award/award_page.h"

#include <utility>

#include "pages/activities/scrapingactivity/award/award_user_cell.h"
#include "pages/activities/scrapingactivity/common.h"
#include "pages/common/page_frame.h"
#include "pages/common/value_or.h"

namespace kovira::activities::scrapingactivity {
namespace {

/// The next page is asked for when one of so many last rows appears.
constexpr int PRELOAD_ROWS = 4;

View newEmptyListView() {
    return VStack{Image(hostImage("/s1/u/ehbehgfg/ic_scratch_empty.png")).size(82, 88),
                  Label("暂时还没人开奖").font(BODY).color(INK_SECONDARY)}
        .spacing(12)
        .alignChildren(Center)
        .fillParent();
}

}  // namespace

void AwardPage::build() {
    context_.window().add(contentView_.add(grabBar(HAIRLINE)).fillParent().background(CREAM));
    requestApiData([this](const Reply& reply) { handleInitData(reply); });
}

void AwardPage::requestApiData(const BaseHttpHelper::Callback& handle) {
    // The order matters: `exchange` sets the flag as it reads it, so with `hasMore` tested second,
    // a finished list would leave the flag set with no reply to clear it.
    if (!paging_.hasMore() || std::exchange(loadingData_, true)) return;
    const Map params{{"guagualeId", valueOr(pageData_, "guagualeId", "")},
                     {"position", valueOr(pageData_, "position", -1)},
                     {"transmit", transmit_}};
    httpHelper_.doPost(ErrorToast::Off, "/ext2/kovira/guaguale/activity/scratchList", params,
                       [this, handle](const Reply& reply) {
                           // Cleared before `handle`, which may ask for the next page at once
                           // through `addToList`; with the flag still set that request would be
                           // dropped.
                           loadingData_ = false;
                           handle(reply);
                       });
}

void AwardPage::handleInitData(const Reply& reply) {
    if (reply.ok()) return initDataView(reply.data());
    // No table exists on this path, so the empty picture goes straight into the page.
    contentView_.add(newEmptyListView());
    toastUnlessEmpty(context_, reply.message);
}

void AwardPage::handleLoadMore(const Reply& reply) {
    // A failed page leaves rows and cursor as they were, so a later row appearing asks for the
    // same page again.
    if (reply.ok()) addToList(reply.data());
}

void AwardPage::addToList(const Map& page) {
    const Array rows = page.array("userLists");
    // Stored even when the page has no rows, and before `loadMore` below, which sends it;
    // otherwise the same page would be requested again.
    transmit_ = page.text("transmit");
    if (!rows.empty()) {
        awardList_.addAll(rows);
        tableView_.reload();
        emptyView_.gone();
    }
    // An empty page adds no row whose appearance could trigger the next request, so that request
    // has to start here.
    if (paging_.askAtOnceAfter(page.number("remain") != 0, !rows.empty())) loadMore();
}

void AwardPage::loadMore() {
    requestApiData([this](const Reply& reply) { handleLoadMore(reply); });
}

void AwardPage::initDataView(const Map& data) {
    Label title = Label(data.text("title", "开奖人")).font(TITLE).color(INK);
    // Must be set before `addToList`, which hides it once rows arrive. If the first page is empty,
    // it stays over the table.
    emptyView_ = newEmptyListView();
    contentView_.add(title.gravity(CenterHorizontal).margins(15, SIDE_MARGIN, 18, SIDE_MARGIN),
                     newPrizeBox(data.map("prizeDetail")).gravity(CenterHorizontal),
                     ZStack{newTableView().fillParent(), emptyView_}.fillParent().marginTop(16));
    addToList(data);
}

View AwardPage::newPrizeBox(const Map& prize) {
    const std::string image = prize.text("image");
    const std::string content = prize.text("content");
    Image picture = Image(image).fit();
    HStack panel;

    // With text, the picture shrinks to an icon beside it and has no tap. A picture alone fills
    // the box and opens the preview. With neither, the box stays empty at the same size.
    if (!content.empty()) {
        if (!image.empty()) panel.add(picture.width(26).maxHeight(70));
        panel.add(Label(content).font(17).bold().lines(2).align(Center).color(
            Color::fromHex(prize.text("color")).value_or(BLACK)));
    } else if (!image.empty()) {
        panel.add(picture.size(MatchParent, 70)).onTap([this, image] {
            context_.navigator().open({"KVImagePreviewPage", {{"img", image}}});
        });
    }
    panel.spacing(5).alignChildren(Center).size(153, 81.5).padding(0, 8, 0, 8).background(WHITE).radius(15);
    // The red shows as an even rim of 3: (159 - 153) / 2 and (87.5 - 81.5) / 2. The radius grows
    // by the same 3, from 15 to 18, which keeps the corners parallel.
    return ZStack{panel.gravity(Center)}.size(159, 87.5).background(RED).radius(18);
}

List AwardPage::newTableView() {
    PullToClose{.threshold = 80}.watch(context_, tableView_);
    return tableView_.padding(0, 0, context_.window().safeArea().bottom, 0)
        .rowCount([this] { return awardList_.size(); })
        .cell<AwardUserCell>("CELL_USER_ID",
                             [this](AwardUserCell& cell, int row) { cell.fillData(awardList_.map(row)); })
        .onWillAppear([this](int row) {
            // Several rows may pass this test in quick succession; `requestApiData` drops the
            // calls made while one is out.
            if (row > awardList_.size() - PRELOAD_ROWS) loadMore();
        });
}

}  // namespace kovira::activities::scrapingactivity
