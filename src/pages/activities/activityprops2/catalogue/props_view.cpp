/*
 * Puts the title, the preview and the grid of props into `root_`, and sets up the cast button
 * beside it. The selection joins them: `lastSelectedRow_` names the chosen record, from which the
 * button and the preview are refreshed. A tap on the button then opens the prop's link if it is
 * locked, or hands its id and render to `caster_`.
 */
#include "pages/activities/activityprops2/catalogue/props_view.h"

#include "pages/activities/activityprops2/catalogue/props_cell.h"
#include "pages/activities/props/common.h"
#include "pages/common/page_frame.h"

namespace kovira::activities::activityprops2 {

using namespace props;

namespace {

constexpr const char* C_PROPS = "cProps";
constexpr int COLUMNS = 4;
/// Below the grid, down to the home indicator: the cast button's room.
constexpr double BUTTON_BAND = 120;
constexpr double FIRST_PREVIEW_DELAY = 0.3;

}  // namespace

// The views are set up before `initData`, which already paints the button for the prop that the
// server has checked.
View PropsView::build() {
    initRootView();
    initData();
    exposeMagicShow();
    initWindowCallbacks();
    return root_;
}

void PropsView::initRootView() {
    const Image titleIcon = Image(api_.titleIcon()).size(24, 24).round().marginRight(6).gone(api_.titleIcon().empty());
    root_.add(HStack{titleIcon, Label(api_.title()).font(HEADING)}
                  .alignChildren(CenterVertical)
                  .margins(28, SIDE_MARGIN, 20, SIDE_MARGIN),
              preview_.build(), initCollectionView().width(MatchParent).weight(1).margins(15, 0, BUTTON_BAND, 0));
    initMagicButton();
}

View PropsView::initCollectionView() {
    const double cellW = context_.device().screenWidth(800) / COLUMNS;
    const auto fill = [this](PropsCell& cell, int row) {
        cell.setData(sceneList_.map(row), [this, row] { selectWithData(row); });
    };
    if (context_.isIOS()) {
        // The height follows from `PropsCell`: its square content and padding add up to the cell's
        // width, and the name comes below.
        collectionView_.cellSize([cellW](Index) { return Size{cellW, cellW + PropsCell::NAME_HEIGHT}; });
    }
    return collectionView_.layout(columnsLayout(context_, COLUMNS))
        .rowCount([this] { return sceneList_.size(); })
        .cell<PropsCell>(C_PROPS, fill, cellW);
}

// The button is not added to `root_`; `HomePage` puts it in the window itself, so its margin has
// to include the safe area at the bottom.
void PropsView::initMagicButton() {
    magicBtn_.add(btnIcon_, btnText_)
        .alignChildren(Center)
        .size(MatchParent, BUTTON_HEIGHT)
        .gravity(Bottom)
        .margins(0, SIDE_MARGIN, BUTTON_GAP + context_.window().safeArea().bottom, SIDE_MARGIN)
        .radius(BUTTON_RADIUS)
        .background(ACCENT)
        .onTap([this] { magicBtnClick(); });
}

void PropsView::initWindowCallbacks() {
    context_.window().onAppear([this] { preview_.resume(); });
    if (!context_.isIOS()) return;
    context_.window().onDisappear([this] {
        // Once the catalogue has been retired, the indicator is another page's.
        if (root_.hasParent()) context_.toast().endLoading();
    });
}

// Rows count from 1. The first checked record wins and ends the loop; if none is checked, no
// preview starts until the user picks a prop.
void PropsView::initData() {
    for (int row = 1; row <= sceneList_.size(); ++row) {
        if (sceneList_.map(row).integer("checked") != 1) continue;
        lastSelectedRow_ = row;
        updateMagicButton();
        context_.after(FIRST_PREVIEW_DELAY, [this] {
            // A tap within the 0.3 seconds has started its own preview, which this one would start
            // a second time; in `TO_FEED` that means a second render.
            if (isShown() && !hasUserChosen_) preview_.show(selected());
        });
        return;
    }
}

void PropsView::exposeMagicShow() {
    props::apiClient(context_).doPost(ErrorToast::Off, "/ext2/kovira/prop/activity/v2/magicShow",
                                      {{"propIds", api_.allPropsIds()}});
}

// The tapped cell has already checked its own record and drawn its ring, so just the previous row
// needs work. Going from row 2 to row 5 clears the marks of row 2 and reloads it, while row 5 is
// left alone.
void PropsView::selectWithData(int row) {
    if (lastSelectedRow_ > 0) {
        selected().put("checked", 0).put("showBubble", 0);
        collectionView_.reloadRow(lastSelectedRow_);
    }
    // Moves on after the old record has been cleared, because `selected()` follows this row.
    lastSelectedRow_ = row;
    hasUserChosen_ = true;
    // Comes before the preview, so that the colour set when a render ends is not painted over by
    // this one.
    updateMagicButton();
    preview_.show(selected());
}

void PropsView::updateMagicButton() {
    const Map record = selected();
    const bool isLocked = record.integer("locked") == 1;
    const std::string icon = record.text("buttonIcon");
    magicBtn_.background(isLocked ? WHITE : ACCENT);
    // The icon goes with a locked prop that has one; an open prop shows the text alone.
    btnIcon_.url(icon).gone(!isLocked || icon.empty());
    btnText_.text(record.text("buttonText"));
}

void PropsView::onRendered(bool success) {
    // A failed render dims the button and a later success restores it. A locked prop's button
    // opens a link and needs no render, so it keeps its colour.
    if (selected().integer("locked") == 0) magicBtn_.background(success ? ACCENT : WHITE.withAlpha(0.2));
}

void PropsView::magicBtnClick() {
    const Map record = selected();
    if (record.integer("locked") == 1) return context_.navigator().open(Route::parse(record.text("buttonGoto")));
    // The path is empty until a render has succeeded; `cast` ignores that in the modes that need
    // no render.
    caster_.cast(record.map("propInfo").text("id"), preview_.localPath());
}

}  // namespace kovira::activities::activityprops2
