#pragma once

#include "pages/activities/props/blocks.h"
#include "pages/common/avatar.h"

namespace kovira::activities::activityprops {

/// The help screen's header: why the user needs a friend's help.
class FriendEmptyCell : public Row {
public:
    void build(Cell cell, double gridWidth);
    void fillData(const Map& scene);

private:
    Image placeImageView_ = props::newPlaceholder("");
    Label countLabel_ = props::newDescription("");
};

/// A friend who can be asked for help, once.
class FriendHelpCell : public Row {
public:
    static constexpr int COLUMNS = 3;

    void build(Cell cell, double gridWidth);
    void fillData(const Map& record, std::function<void()> onAsk);

private:
    void updateHelpState(bool isAsked);

    Image pic_;
    Label tvName_ = Label().font(BODY).bold();
    Label tvDes_ = Label().font(14).bold().align(Center).size(60, 32).radius(10);
};

}  // namespace kovira::activities::activityprops
