/*
 * Builds the sheet from an optional head with the post and a two-page pager under two tab titles.
 * The launch data supplies the post, the first counts and the starting tab; later the lists report
 * their counts through callbacks. Both lists are built before the pager, whose cells only put them
 * in place. Tab taps go through the pager, and its selection callback then updates colours and
 * tracking. The comment page's keyboard state controls swiping and the cover over the post.
 */
#include "pages/postinteraction/feedcomment/page/main_page.h"

#include <charconv>
#include <cmath>

#include "pages/common/avatar.h"
#include "pages/common/screen_utils.h"
#include "pages/common/signed_in_user.h"

namespace kovira::postinteraction::feedcomment {
namespace {

constexpr int COMMENT_PAGE = 1;
constexpr int LIKE_PAGE = 2;
constexpr const char* ID_COMMENT = "cComment";
constexpr const char* ID_LIKE = "cLike";

constexpr int FEED_TYPE_VIDEO = 2;
/// What the header takes beside the post's picture.
constexpr double HEAD_TRIM = 76;
/// From each tab's title to the middle of the screen.
constexpr double TAB_INSET = 21;

// The first versions of the app whose videos play with sound here.
constexpr int SOUND_VERSION_IOS = 1081;
constexpr int SOUND_VERSION_ANDROID = 450;

/// A page of the pager, into which a list puts itself.
struct TabCell : Row {
    // The cell's view is an empty container; the list joins it only when the pager binds the page.
    void init(Cell cell) { cell.add(contentView.fillParent()); }

    ZStack contentView;
};

}  // namespace

void MainPage::build() {
    VStack root = VStack().fillParent().background(BLACK);
    // Without `feedData` there is no head, and the tabs take the whole sheet.
    if (const auto feed = dataMap_.get("feedData").asMap()) root.add(buildHead(*feed));
    commentPage_.build([this](std::int64_t count) { updateCommentTabNum(count); },
                       [this](bool isShown) { setKeyboardShown(isShown); });
    likePage_.build([this](std::int64_t count) { updateLikeTabNum(count); });
    root.add(VStack{initTabView(), initPager()}.fillParent().background(GROUND).topRadius(CARD_RADIUS));
    context_.window().add(root);

    // Shows the opener's numbers until the lists report their own. The comment count is also
    // posted as an event here, before any reply.
    updateCommentTabNum(dataMap_.integer("commentCount"));
    updateLikeTabNum(dataMap_.integer("likeCount"));
    onConfigChange(context_, BUNDLE_ID, [this] { setTabWidth(); });
}

View MainPage::buildHead(const Map& feed) {
    ZStack picture{Image(feed.text("img")).fillParent()};
    if (feed.integer("type") == FEED_TYPE_VIDEO) picture.add(buildVideo(feed.text("video")));
    // At a screen height of 1500 the head is 375 high and the picture 299 square. The 76 covers
    // the top margin of 26, the author row of 22, the gap of 12, and 16 left below.
    const double side = headHeight() - HEAD_TRIM;
    picture.size(side, side).background(FILL).radius(15).clips();

    // The placeholder comes last so that it lies above the author row and the picture: while the
    // keyboard is up, a tap there dismisses it instead of opening the profile.
    return ZStack{
        VStack{buildAuthorRow(feed).marginTop(26), picture.marginTop(12)}.alignChildren(CenterHorizontal).fillParent(),
        topPlaceHolder_.fillParent().gone().onTap([this] { commentPage_.tryDismissKeyboard(); })}
        .size(MatchParent, headHeight());
}

View MainPage::buildAuthorRow(const Map& feed) {
    const auto openProfile = [this, feed] { context_.navigator().open(Route::parse(feed.text("avatarGoto"))); };
    const std::string name = signedInUser(context_).is(feed.text("owner")) ? "我" : feed.text("userName");
    return HStack{roundImage(22).url(feed.text("userAvatar")).onTap(openProfile),
                  Label(name).font(14).bold().maxWidth(130),
                  Label(feed.text("timeDesc")).font(CAPTION).color(TEXT_FAINT)}
        .alignChildren(CenterVertical)
        .spacing(6)
        .height(22);
}

View MainPage::buildVideo(const std::string& url) {
    KVVideoView video(context_);
    video.mute(!playsSound()).repeatCount(KVVideoView::FOREVER).fillParent();
    // The source is set only when the window appears, and again at each appearance after a pause.
    // An empty address is never played.
    if (!url.empty()) context_.window().onAppear([video, url]() mutable { video.src(url).play(); });
    context_.window().onDisappear([video]() mutable { video.pause(); });
    return video;
}

bool MainPage::playsSound() const {
    const std::string code = context_.utility().appVersionInfo().text("appVersionCode");
    const char* const end = code.data() + code.size();
    std::int64_t version = 0;
    // The whole text must be digits, so "1081" gives sound on iOS while "1080" and "1081a" stay
    // muted. An empty or overflowing text passes this test but leaves `version` at 0, which is
    // muted too.
    const bool isNumber = std::from_chars(code.data(), end, version).ptr == end;
    return isNumber && version >= (context_.isIOS() ? SOUND_VERSION_IOS : SOUND_VERSION_ANDROID);
}

double MainPage::headHeight() const {
    return std::floor(context_.device().screenHeight(1500) / 4);
}

View MainPage::initTabView() {
    const auto tab = [this](Label& label, int page) {
        return label.font(16).bold().height(MatchParent).onTap([this, page] {
            // With the keyboard up, the first tap only dismisses it, and a second one is needed to
            // change the tab.
            if (!commentPage_.tryDismissKeyboard()) pager_.scrollToPage(page, /*animated=*/true);
        });
    };
    setTabWidth();
    return HStack{tab(commentTab_, COMMENT_PAGE).align(Right).padding(0, TAB_INSET, 0, 0),
                  tab(likeTab_, LIKE_PAGE).align(Left).padding(0, 0, 0, TAB_INSET)}
        .size(MatchParent, 52);
}

void MainPage::setTabWidth() {
    // Each tab takes half the screen: at a width of 390 that is 195, and the insets put the
    // titles' inner edges 21 to either side of the middle.
    const double width = context_.device().screenWidth(0) / 2;
    commentTab_.width(width);
    likeTab_.width(width);
}

View MainPage::initPager() {
    pager_.pageCount([] { return LIKE_PAGE; })
        .reuseId([](int page) { return page == COMMENT_PAGE ? ID_COMMENT : ID_LIKE; })
        .cell<TabCell>(ID_COMMENT, [this](TabCell& cell, int) { commentPage_.fill(cell.contentView); })
        .cell<TabCell>(ID_LIKE, [this](TabCell& cell, int) { likePage_.fill(cell.contentView); });

    const int firstPage = gotolikeTab_ ? LIKE_PAGE : COMMENT_PAGE;
    pager_.scrollToPage(firstPage, /*animated=*/false);
    // Called by hand because the listener is not attached yet; otherwise the first page would get
    // neither its tab colours nor its tracking.
    onPageSelected(firstPage);
    // Not at once, or placing the first page might be recorded a second time.
    context_.after(0.01, [this] { pager_.onPageSelected([this](int page) { onPageSelected(page); }); });
    return pager_.fillParent();
}

void MainPage::onPageSelected(int page) {
    const bool showsLikes = page == LIKE_PAGE;
    commentTab_.color(showsLikes ? TEXT_FAINT : WHITE);
    likeTab_.color(showsLikes ? WHITE : TEXT_FAINT);
    if (showsLikes) {
        commentPage_.tryDismissKeyboard();
    } else if (gotolikeTab_ && !context_.isIOS()) {
        commentPage_.tryScrollToBottom();
    }
    context_.track(showsLikes ? "feed_like_list_pageshow" : "feed_comment_list_pageshow", {{"source", pageSource_}});
}

void MainPage::setKeyboardShown(bool isShown) {
    topPlaceHolder_.gone(!isShown);
    // Swiping is off while the keyboard is up, so a drag cannot leave the comments in the middle
    // of typing.
    pager_.swipes(!isShown);
}

void MainPage::updateCommentTabNum(std::int64_t count) {
    commentTab_.text("评论" + std::to_string(count));
    postEvent(context_, "UPDATE_EXTRA_COMMENT_COUNT", NATIVE + ZYL, Map{{"feedId", feedId_}, {"commentCount", count}});
}

void MainPage::updateLikeTabNum(std::int64_t count) {
    likeTab_.text("喜欢" + std::to_string(count));
}

}  // namespace kovira::postinteraction::feedcomment
