#pragma once

#include "pages/activities/activityprops2/catalogue/activity_home_api.h"
#include "pages/activities/activityprops2/catalogue/caster.h"
#include "pages/activities/activityprops2/catalogue/preview.h"
#include "pages/activities/props/blocks.h"

namespace kovira::activities::activityprops2 {

/// The catalogue: a grid of props, the preview of the selected one, and the button that casts it.
class PropsView {
public:
    PropsView(Context& context, HomeDataModel model) : context_(context), model_(std::move(model)) {}

    /// The page adds the root to the window and then the cast button over it, and retires the catalogue by removing
    /// both.
    View build();
    View magicButton() const { return magicBtn_; }

private:
    void initRootView();
    View initCollectionView();
    void initMagicButton();
    void initWindowCallbacks();
    void initData();
    void exposeMagicShow();
    void selectWithData(int row);
    void updateMagicButton();
    void onRendered(bool success);
    void magicBtnClick();
    /// An empty map while no prop is selected.
    Map selected() const { return sceneList_.map(lastSelectedRow_); }
    bool isShown() const { return root_.hasParent() && !context_.window().isClosed(); }

    Context& context_;
    HomeDataModel model_;
    const ActivityHomeApi& api_ = context_.instance<ActivityHomeApi>();
    Array sceneList_ = api_.sceneList();
    int lastSelectedRow_ = 0;
    bool hasUserChosen_ = false;
    Preview preview_{context_, model_, [this](bool success) { onRendered(success); }};
    Caster caster_{context_, model_};
    VStack root_ = props::newScreen(context_);
    List collectionView_;
    HStack magicBtn_;
    Image btnIcon_ = Image().size(18, 18).fit().marginRight(5).gone();
    Label btnText_ = Label().font(props::HEADING).color(BLACK);
};

}  // namespace kovira::activities::activityprops2
