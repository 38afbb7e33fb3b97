/*
 * Holds the state of one choice of a friend, from the request for the list to the reply that leads
 * on to the cast.
 */
#pragma once

#include "pages/activities/props/blocks.h"
#include "pages/activities/props/common.h"

namespace kovira::activities::activityprops {

/// Lists the friends to cast on, and asks the server for the chosen one's post.
class ChooseFriendPage {
public:
    ChooseFriendPage(Context& context, const Map& pageData) : context_(context), pageData_(pageData) {}

    void build();

private:
    void initData();
    void initInviteEmptyView();
    void initTransferEmptyView();
    void initListView(const Array& friends);
    void checkPost(const Map& record);
    void onPostChecked(const Reply& reply);

    Context& context_;
    Map pageData_;
    // The order of these members matters, as they are initialized in it: this one reads pageData_,
    // and titleView_ reads this one.
    std::string source_ = pageData_.text("source", props::TYPE_APPLY);
    // True from the choice of a friend until the post check is answered.
    bool waiting_ = false;
    BaseHttpHelper httpHelper_ = props::apiClient(context_);
    VStack contentView_ = props::newScreen(context_);
    Label titleView_ = props::newTitleView(source_ == props::TYPE_TRANSFER ? "要转移给谁呢" : "要对谁施法呢");
};

}  // namespace kovira::activities::activityprops
