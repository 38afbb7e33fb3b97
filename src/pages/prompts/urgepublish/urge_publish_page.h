#pragma once

#include <vector>

#include "pages/common/kit.h"

namespace kovira::prompts::urgepublish {

/// Lets the user choose among the friends that the opener offers, and urge them to post.
class UrgePublishPage {
public:
    explicit UrgePublishPage(Context& context) : context_(context) {}

    void build();

private:
    void initAdapter();
    void toggle(int row);
    void updateConfirmBtn();
    bool hasSelection() const;
    /// In the grid's order, with commas between them.
    std::string getSelectIds() const;
    void urgePublish();

    Context& context_;
    std::vector<Map> list_;
    List collectionView_;
    Label tvConfirm_ = Label().font(16).bold().align(Center).size(MatchParent, 60).radius(15);
};

}  // namespace kovira::prompts::urgepublish
