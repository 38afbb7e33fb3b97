/*
 * Holds what the friend-choosing page needs between its steps: the friends' records, the chosen
 * parents' pet id and the request flag. Taps change the selection through `toggle`, and `confirm`
 * stands apart as the step after it.
 */
#pragma once

#include "pages/activities/props/blocks.h"
#include "pages/activities/props/common.h"

namespace kovira::activities::pet {

/// Lets the user choose the friends who raise the pet with them.
class ChooseParentPage {
public:
    static constexpr double HEIGHT = 530;

    // The page keeps a reference to the context, so the context has to outlive it.
    ChooseParentPage(Context& context, const Map& pageData) : context_(context), petId_(pageData.text("petId")) {}

    void build();

private:
    void initData();
    void onPartners(const Map& data);
    void initListView(const std::string& bottomText);
    void initAdapter();
    View newOkBtn();
    void initInviteEmptyView();
    void toggle(Map partner);
    void confirm();
    int selectCount() const;
    std::string getSelectId() const;

    // Stays ahead of `httpHelper_` and `contentView_`: members are initialised in order of
    // declaration, and both initialisers use it.
    Context& context_;
    std::string petId_;
    Array listData_;
    bool waiting_ = false;
    BaseHttpHelper httpHelper_ = props::apiClient(context_);
    VStack contentView_ = props::newScreen(context_).background({249, 249, 249});
    List listView_;
};

}  // namespace kovira::activities::pet
