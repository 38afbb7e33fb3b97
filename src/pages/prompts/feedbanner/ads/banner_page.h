#pragma once

#include "pages/prompts/feed_card.h"
#include "pages/prompts/feedbanner/ads/banner.h"
#include "pages/prompts/feedbanner/ads/view_pager_indicator.h"

namespace kovira::prompts::feedbanner {

/// An activity's card in the feed: turning pictures under its texts and a button, and a row that leads further.
class BannerPage {
public:
    explicit BannerPage(Context& context) : context_(context) {}

    void build();
    void setData(const Map& data);
    void viewAppear() { banner_.viewAppear(); }
    void viewDisappear() { banner_.viewDisappear(); }

private:
    View buildHeader(double height);
    View buildCard(double screenWidth);
    View buildTextBlock();
    View buildFooter();
    void setColor(const Map& data);
    void open(const std::string& routeText);
    void handleJoin();
    void handleMore();
    void handleCancel();

    Context& context_;
    Map itemModel_;
    /// The fields of every usage event. Data that lacks one leaves it as it was.
    Map logMap_;

    Banner banner_;
    ViewPagerIndicator indicator_;
    Image avatarView_ = officialAvatar(30);
    Label nameView_ = Label(OFFICIAL_NAME).font(14).color({233, 255, 165});
    ZStack cardView_ = cardFrame(screenSize(context_).width).background({217, 255, 141});
    View shade_;
    Label tagView_ = Label().font(14).color(BLACK);
    // The card's height is fixed: a text too long for it keeps the lines that fit, and ends with "…".
    Label titleLabel_ = Label().font(HEADLINE).color(BLACK).lines(0).cutToRoom();
    Label subtitleLabel_ = Label().font(BODY).color(BLACK).lines(0).cutToRoom();
    Label gotoButton_ = Label().font(14).background(BLACK).height(40).padding(0, 15, 0, 15).round();
    Image descButton_ = Image(hostImage("/s1/u/ejgdaedci/kovira_banner_question.png")).size(40, 40);
    HStack navFooter_;
    Label moreTitleLabel_ = Label().font(14).color(TEXT_FAINT);
    Image navRightButton_ = Image(hostImage("/s1/u/ejgdaedci/kovira_banner_right_nav_gray.png")).size(6, 16);
};

}  // namespace kovira::prompts::feedbanner
