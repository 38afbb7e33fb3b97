/*
 * Runs one cast as a chain of callbacks: render the prop onto the post, store the result on the
 * server, then open the success or failure page. The render races a time-out, and the first to
 * reach onMerged decides. The success and failure paths both go through leave, which clears the
 * screen and the loading indicator before the next page is built.
 */
#include "pages/activities/activityprops/cast/merging_page.h"

#include <utility>

#include "host/native/kv_props_helper.h"
#include "pages/activities/activityprops/cast/result_pages.h"
#include "pages/activities/props/common.h"

namespace kovira::activities::activityprops {
namespace {

constexpr double MERGE_TIMEOUT_SECONDS = 120;

// The kinds of post. Any other is rendered as a video, of which only the cover is stored.
constexpr int POST_PHOTO = 1;
constexpr int POST_VIDEO = 2;

}  // namespace

void MergingPage::build() {
    // Decided before anything is shown or started, so there is no screen, indicator or timer to
    // undo.
    if (data_.text("feedId").empty()) return context_.make<MergeNoFeedPage>(data_).build();

    showMergingView();
    context_.toast().showLoading();
    if (!context_.isIOS()) showLoadingOnFirstAppearance();
    startMergeProcess();
}

void MergingPage::showMergingView() {
    show(pendingPair());
    const std::string text = textHelper_.getMerging().text("text", "№↑×&%¿½★※→（施法中）");
    contentView_.add(props::newScrollingDescription(props::newDescription(text).font(props::HEADING)).marginTop(90));
}

void MergingPage::showLoadingOnFirstAppearance() {
    context_.window().onAppear([this] {
        // The wait is tested first, so an appearance outside it does not use up the one showing
        // that the second flag allows.
        if (waitingMerge_ && !std::exchange(hasShowLoading_, true)) context_.toast().showLoading();
    });
}

void MergingPage::startMergeProcess() {
    context_.after(MERGE_TIMEOUT_SECONDS, [this] { onMerged(false, {}); });
    // Must be up before the renderer is called, since onMerged drops an answer that finds it down.
    waitingMerge_ = true;

    const char* kind = postType() == POST_PHOTO ? "img" : "video";
    context_.native().propsHelper().addMask(data_.text(kind), data_.text("propsZipUrl"), kind,
                                            [this](bool success, const Map& result) { onMerged(success, result); });
}

// The exchange takes the flag down on the first call. If the render ends after 90 seconds, the
// time-out at 120 finds the flag down and does nothing; if the time-out came first, a later render
// is dropped. The time-out therefore limits the render alone, not the updateFeed call that
// follows.
void MergingPage::onMerged(bool success, const Map& result) {
    if (!std::exchange(waitingMerge_, false)) return;
    if (!success) return gotoFailPage();
    updateFeed(result);
}

// For a photo, `img` is the rendered `url` and `video` is empty; the success page gets `urlSmall`.
// For a video, `img` is the `cover`, `video` is the `url`, and the success page gets the same
// `cover`.
void MergingPage::updateFeed(const Map& result) {
    const bool isPhoto = postType() == POST_PHOTO;
    const Map params{{"remoteId", data_.text("userId")},
                     {"eventId", data_.text("eventId")},
                     {"feedId", data_.text("feedId")},
                     {"propId", data_.text("propId")},
                     {"img", result.text(isPhoto ? "url" : "cover")},
                     {"video", postType() == POST_VIDEO ? result.text("url") : ""}};
    // Both outcomes end the loading indicator as they leave this screen.
    props::apiClient(context_).doPost(ErrorToast::Off, "/ext2/kovira/prop/activity/updateFeed", params,
                                      [this, cover = result.text(isPhoto ? "urlSmall" : "cover")](const Reply& reply) {
                                          if (!reply.ok()) return gotoFailPage();
                                          gotoSuccessPage(cover);
                                      });
}

void MergingPage::gotoSuccessPage(std::string_view mergeResultCover) {
    leave();
    // The cover is put into a clone, which serves as the success page's casting map.
    context_.make<MergeSuccessPage>(data_.clone().put("mergeResultCover", mergeResultCover)).build();
}

void MergingPage::gotoFailPage() {
    leave();
    context_.make<MergeFailPage>(data_).build();
}

void MergingPage::leave() {
    context_.toast().endLoading();
    contentView_.removeFromParent();
}

std::int64_t MergingPage::postType() const {
    // A post without a type counts as a photo.
    return data_.has("type") ? data_.integer("type") : POST_PHOTO;
}

}  // namespace kovira::activities::activityprops
