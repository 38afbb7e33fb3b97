/*
 * Shows how a cast ended, with one page each for success, failure and a friend without a post.
 * Each page shows its pair of pictures first, then adds the notices and buttons for its stage,
 * with the server's texts ahead of the built-in ones. From here the user can open the post, cast
 * again, return to the home page or close the window, depending on the page and on whether the
 * cast was a transfer.
 */
#include "pages/activities/activityprops/cast/result_pages.h"

#include "pages/activities/activityprops/cast/merging_page.h"

namespace kovira::activities::activityprops {

using props::SingleButton;

namespace {

constexpr const char* PLAY_AGAIN = "再玩一下";

/// Two buttons of one width, side by side.
class DoubleButton : public Styled<DoubleButton> {
public:
    // Equal weights share out the full width evenly, and the two inner margins of 5 make a gap of
    // 10 between the buttons.
    DoubleButton(SingleButton left, SingleButton right)
        : Styled(HStack{left.weight(1).marginRight(5), right.weight(1).marginLeft(5)}.width(MatchParent)) {}
};

}  // namespace

void MergeSuccessPage::build() {
    TransitionView::Content pair = pendingPair();
    // Replaces the placeholder that pendingPair puts on the right; the left side stays as it was
    // while merging.
    pair.rightImg = data_.text("mergeResultCover");
    pair.rightPropText = data_.text("effectedText");
    show(pair);

    const Map texts = textHelper_.getMergeSuccess();
    handleNotice(texts, true);
    addBottomText(texts);
    handleBtn(texts);
    context_.track("prop_activity_use_suc_pageshow", {{"source", textHelper_.isTransfer() ? "tranfer" : "user"},
                                                      {"inter_prop_id", data_.text("propId")},
                                                      {"remote_id", data_.text("userId")}});
}

void MergeSuccessPage::handleBtn(const Map& texts) {
    const SingleButton openPost =
        SingleButton(texts.text("button1", "查看Kovira")).onTap([this] { gotoFeedDetailPage(); });
    // A transfer has just this one button, so `button2` is read only for other casts.
    if (textHelper_.isTransfer()) return addButtons(openPost);
    addButtons(DoubleButton(openPost,
                            SingleButton(texts.text("button2", PLAY_AGAIN), ACCENT).onTap([this] { gotoHomePage(); })));
}

void MergeSuccessPage::gotoFeedDetailPage() {
    context_.navigator().open(
        {"KVPersonalFeed",
         {{"feedType", "singleFeed"}, {"feedId", data_.text("feedId")}, {"userId", data_.text("userId")}}});
}

void MergeFailPage::build() {
    show(pendingPair());
    const Map texts = textHelper_.getMergeFail();
    // False makes the post's line the failure text, with the wrong mark unless the server sent
    // `checked` for it.
    handleNotice(texts, false);
    addButtons(SingleButton(texts.text("button1", "重新施法")).onTap([this] { retry(); }));
}

// The new attempt gets the same casting map, so friend, prop and post stay the same and the post
// check is not repeated.
void MergeFailPage::retry() {
    contentView_.removeFromParent();
    context_.make<MergingPage>(data_).build();
}

void MergeNoFeedPage::build() {
    // Does without pendingPair, since there is no post to show: the example's pictures before and
    // after take both sides, with no cover, icon or text.
    show({.leftImg = data_.text("preEffectImg"), .rightImg = data_.text("effectedImg")});
    const Map texts = textHelper_.getMergeNoFeed();
    handleNotice(texts, false);
    addBottomText(texts);
    handleBtn(texts);
}

// Both cases read `button1`, but what the button does depends on the kind of cast: after a
// transfer it closes, otherwise it leads back to the home page.
void MergeNoFeedPage::handleBtn(const Map& texts) {
    if (textHelper_.isTransfer()) {
        addButtons(SingleButton(texts.text("button1", "关闭")).onTap([this] { context_.navigator().close(); }));
    } else {
        addButtons(SingleButton(texts.text("button1", PLAY_AGAIN), ACCENT).onTap([this] { gotoHomePage(); }));
    }
}

}  // namespace kovira::activities::activityprops
