#pragma once

#include <vector>

#include "host/view/text_input.h"
#include "pages/activities/scrapingactivity/common.h"
#include "pages/activities/scrapingactivity/make/make_util.h"
#include "pages/common/tick_row.h"

namespace kovira::activities::scrapingactivity {

class ImageTextCell;

/// The card maker: a title, up to six ticked prizes, and whether friends are told.
class MakeScratchPage {
public:
    explicit MakeScratchPage(Context& context) : context_(context) {}

    void build();

private:
    void initView();
    List buildList();
    void initData();
    void initEvent();

    // The title.
    void randomTitle();
    std::string title() const { return et_ ? et_->text() : ""; }
    void showTitle(std::string_view text);
    void setTitleEditable(bool editable);

    // The prizes.
    void fillPrize(ImageTextCell& cell, int row) const;
    void select(int row);
    void toggleTick(int row);
    void cancelReward(const std::string& type);
    void pickImage();
    void tryInsertCell(const Map& request);
    void reloadKeepingTitle();

    // Publishing.
    void updateConfirmBtn();
    void publish();

    Context& context_;
    HttpClient httpClient_{context_};
    MakeUtil makeUtil_{context_};

    Array list_;
    /// The official reward for which the cancel sheet was opened last.
    std::optional<Map> rewardToCancel_;
    std::vector<std::string> randomTitle_;
    std::size_t curTitleIndex_ = 0;
    /// The title as it was at the last reload. The next draw shows it in place of a suggestion.
    std::string tempTitle_;

    List listView_;
    /// The title field, once there is a head cell.
    std::optional<TextInput> et_;
    TickRow checkFriend_{Label("告诉朋友们").font(14).color(INK),
                         {.tickedIcon = hostImage("/s1/u/bcajcjihj/check_friend.png"),
                          .untickedIcon = hostImage("/s1/u/bcajcjihj/un_check_friend.png")}};
    Label tvConfirm_ = redButton("发行刮刮乐");
};

}  // namespace kovira::activities::scrapingactivity
