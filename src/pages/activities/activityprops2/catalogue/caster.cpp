/*
 * Turns a tap on the cast button into one of three flows, chosen by the model's `pageType`: go to
 * the choice of a friend, cast on the known person, or upload the render and attach it to the
 * post. The last two take `waiting_` before their first call and release it when the chain ends,
 * so a second tap in between is ignored.
 */
#include "pages/activities/activityprops2/catalogue/caster.h"

#include "host/native/kv_props_helper.h"
#include "pages/activities/activityprops2/page_helper.h"
#include "pages/activities/props/common.h"

namespace kovira::activities::activityprops2 {

// A mode that matches no branch does nothing, and neither does `TO_FEED` while `localPath` is
// empty, that is, before a render is ready.
void Caster::cast(const std::string& propId, const std::string& localPath) {
    if (waiting_) return;
    if (model_.pageType == PageType::TO_DEFAULT) {
        gotoChooseFriend(propId);
    } else if (model_.pageType == PageType::TO_PERSON) {
        useMagic(propId);
    } else if (model_.pageType == PageType::TO_FEED && !localPath.empty()) {
        upload(propId, localPath);
    }
}

// Sends nothing itself, so it does not touch `waiting_`.
void Caster::gotoChooseFriend(const std::string& propId) {
    const Map data{{"propId", propId},
                   {"source", props::TYPE_APPLY},
                   {"from", model_.pageSource},
                   {"pageSource", model_.pageSource}};
    context_.instance<PageHelper>().gotoPage(PAGE_CHOOSE_FRIEND, data);
}

void Caster::useMagic(const std::string& propId) {
    setWaiting(true);
    const Map params{{"friendId", model_.remoteId()},
                     {"propId", propId},
                     {"type", props::TYPE_APPLY},
                     {"pageSource", model_.pageSource}};
    post(USE_MAGIC_PATH, params, [this](Map data) {
        // The reply is taken by value so that `from` can be added to it before the result page
        // gets it.
        context_.instance<PageHelper>().gotoPage(PAGE_RESULT, data.put("from", model_.pageSource));
    });
}

void Caster::upload(const std::string& propId, const std::string& localPath) {
    setWaiting(true);
    context_.native().propsHelper().uploadVideo(localPath, [this, propId](bool success, const Map& result) {
        // A failed upload ends the chain, so the guard is released here. After a success it stays
        // up until the reply in `post`, which covers both calls with one wait.
        if (!success) return setWaiting(false);
        updateFeed(propId, result);
    });
}

void Caster::updateFeed(const std::string& propId, const Map& upload) {
    const Map params{{"feedId", model_.feedId()},
                     {"propId", propId},
                     {"guid", upload.text("filename")},
                     {"extension", upload.text("extension")},
                     {"duration", upload.number("duration")}};
    post("/ext2/kovira/prop/activity/v2/updateFeed", params, [this, propId](const Map&) {
        saveLastProp(context_, propId);
        // The native app expects this one without an envelope.
        context_.events().post("FEED_UPDATE_SUCCESS", Map{{"feedId", model_.feedId()}});
        context_.navigator().close();
    });
}

void Caster::post(std::string_view path, const Map& params, std::function<void(Map)> onSuccess) {
    // The client tells of a refusal, and of a call without an answer; the page tells of a success.
    httpHelper_.doPost(ErrorToast::On, path, params, [this, onSuccess = std::move(onSuccess)](const Reply& reply) {
        // Released before the result is looked at, so that a refusal allows another try, and
        // before `onSuccess`, which may change the page or close the window.
        setWaiting(false);
        if (!reply.ok()) return;
        toastUnlessEmpty(context_, reply.message);
        onSuccess(reply.data());
    });
}

// Keeps the flag and the loading indicator in step; change `waiting_` through here.
void Caster::setWaiting(bool waiting) {
    waiting_ = waiting;
    if (waiting) {
        context_.toast().showLoading();
    } else {
        context_.toast().endLoading();
    }
}

}  // namespace kovira::activities::activityprops2
