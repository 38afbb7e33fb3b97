/*
 * Declares the router page that keeps the data it was built with and a flag for the cast under
 * way.
 */
#pragma once

#include "pages/activities/activityprops2/base_page.h"
#include "pages/activities/props/blocks.h"
#include "pages/activities/props/common.h"

namespace kovira::activities::activityprops2 {

/// Lists the friends to cast on. A friend's button casts at once.
class ChooseFriendPage final : public BasePage {
public:
    explicit ChooseFriendPage(Context& context) : context_(context) {}

    void build(const Map& data) override;
    void destroy() override;

private:
    void initData();
    void initInviteEmptyView();
    void initListView(const Array& friends);
    void useMagic(const Map& record);
    void onMagicUsed(const Reply& reply);
    std::string source() const { return pageData_.text("source"); }
    bool isTransfer() const;

    Context& context_;
    // Filled by `build`; `source` and `isTransfer` depend on it, so neither is of use earlier.
    Map pageData_;
    // Set by a tap on a friend and cleared by the reply, be it success or refusal.
    bool waiting_ = false;
    BaseHttpHelper httpHelper_ = props::apiClient(context_);
    VStack contentView_ = props::newScreen(context_);
};

}  // namespace kovira::activities::activityprops2
