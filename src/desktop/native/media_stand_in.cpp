/*
 * Plays the part of the native media features without a camera, gallery or upload. An operation
 * goes to `answer`, or to `record` and `later`, with a function that is told whether it succeeds;
 * on success that function makes up results from names given by `newName` and addresses under the
 * configured `mediaHost`. Where the caller expects a file on disk, `saveCopy` fetches one and
 * passes on its path, and an empty path means failure.
 */
#include "desktop/native/media_stand_in.h"

#include <utility>

#include "desktop/native/write_file.h"
#include "desktop/network/fetcher.h"
#include "host/native/kv_alert.h"
#include "host/shell/context.h"
#include "host/shell/http_client.h"

namespace kovira::desktop {
namespace {

constexpr const char* ADD_MASK = "KVPropsHelper.addMask";
constexpr const char* AVATAR_FAILED = "头像上传失败";
constexpr int CLIP_SECONDS = 4;

}  // namespace

void MediaStandIn::showAvatarMenu() {
    chooseAvatar("KVCropViewManage.showAvatarMenu", [this](const Map& upload) { saveAvatar(upload); });
}

// Unlike `showAvatarMenu`, this leaves the server and the profile alone and only announces the
// upload.
void MediaStandIn::showAvatarMenuFromRegister() {
    chooseAvatar("KVCropViewManage.showAvatarMenuFromRegister",
                 [this](const Map& upload) { announce("USER_AVATAR_UPLOAD_COMPLETE", upload); });
}

void MediaStandIn::downloadImage(std::string_view url, std::function<void(const Map&)> callback) {
    // Failure arrives as an empty path from either source, a refusal or `saveCopy`, so `finish` is
    // worked out from the path alone.
    const auto report = [callback = std::move(callback)](const std::string& path) {
        callback({{"finish", path.empty() ? "0" : "1"}, {"filePath", path}});
    };
    answer("KVDownloadImage.downloadImage", {url}, [this, url = std::string(url), report](bool succeeds) {
        if (!succeeds) return report("");
        saveCopy(url, app().newName("image"), report);
    });
}

void MediaStandIn::setShowLoadingCallback(std::function<void()> callback) {
    showLoading_ = std::move(callback);
}

void MediaStandIn::selectImage(std::function<void(bool, const Map&, const Value&)> callback) {
    // Without the feature the callback is never called, so a caller must not wait for it.
    if (!app().has(NativeFeature::MediaSelector)) return;
    context().after(0, showLoading_);
    answer("KVMediaSelector.selectImage", {}, [this, callback = std::move(callback)](bool succeeds) {
        if (!succeeds) return callback(false, {}, {});
        callback(true, {{"filename", app().newName("photo")}}, "normal");
    });
}

void MediaStandIn::addMask(std::string_view mediaUrl, std::string_view packageUrl, std::string_view kind,
                           std::function<void(bool, const Map&)> callback) {
    // `kind` is compared now and only the result captured, as the view may not last until the
    // answer.
    answer(ADD_MASK, {mediaUrl, packageUrl, kind},
           [this, isVideo = kind == "video", callback = std::move(callback)](bool succeeds) {
               if (!succeeds) return callback(false, {});
               // Made once, so that `url` and `urlSmall` name the same picture.
               const std::string photo = newPhotoUrl();
               if (isVideo) return callback(true, {{"url", clipUrl()}, {"cover", photo}});
               callback(true, {{"url", photo}, {"urlSmall", photo}});
           });
}

void MediaStandIn::addMask(std::string_view mediaUrl, std::string_view packageUrl, double duration,
                           std::string_view kind, std::function<void(const std::string&)> callback) {
    answer(ADD_MASK, {mediaUrl, packageUrl, duration, kind}, [this, callback = std::move(callback)](bool succeeds) {
        if (!succeeds) return callback("");
        saveCopy(clipUrl(), app().newName("render") + ".mp4", callback);
    });
}

void MediaStandIn::uploadVideo(std::string_view localPath, std::function<void(bool, const Map&)> callback) {
    // The stem drops the folder and the extension, which is reported apart: "/tmp/clip01.mp4"
    // gives "clip01". The duration is a constant, not measured.
    answer("KVPropsHelper.uploadVideo", {localPath},
           [name = std::filesystem::path(localPath).stem().string(), callback = std::move(callback)](bool succeeds) {
               if (!succeeds) return callback(false, {});
               callback(true, {{"filename", name}, {"extension", "mp4"}, {"duration", CLIP_SECONDS}});
           });
}

void MediaStandIn::chooseAvatar(std::string_view operation, const std::function<void(const Map&)>& uploaded) {
    record(operation);
    // This runs when a button is pressed and keeps `operation` as a view, so callers must pass
    // text that lasts, as both do with literals. Cancelling runs nothing, so `uploaded` is then
    // not called.
    const auto upload = [this, operation, uploaded] {
        later(operation, [this, uploaded](bool succeeds) {
            if (!succeeds) return notify(AVATAR_FAILED);
            const std::string name = app().newName("avatar");
            uploaded({{"url", app().options().mediaHost + "/avatar/" + name + ".png"}, {"filename", name}});
        });
    };
    KVAlert(context())
        .setAlert("", "", AlertStyle::Sheet)
        .setCancelableAndroid(true)
        .addAction("拍照", ActionStyle::Default, upload)
        .addAction("从相册选择", ActionStyle::Default, upload)
        .addAction("取消", ActionStyle::Cancel)
        .show();
}

void MediaStandIn::saveAvatar(const Map& upload) {
    // The server is sent the file name, while the local profile gets the address, and only once
    // the server has agreed. The profile is set before the announcement, so that those who hear it
    // can read the new avatar.
    const auto announceIfSaved = [this, url = upload.text("url")](const HttpResult& result) {
        if (!result.success) return notify(AVATAR_FAILED);
        if (std::optional<Map> profile = app().profile()) {
            app().setProfile(profile->put("userinfo", profile->map("userinfo").put("avatar", url)));
        }
        announce(PROFILE_CHANGED);
    };
    HttpClient(context()).post("/ext/kovira/user/updateV2", {{"avatar", upload.text("filename")}}, announceIfSaved);
}

void MediaStandIn::saveCopy(const std::string& url, const std::string& fileName,
                            std::function<void(const std::string&)> done) {
    const StandIns::Options& options = app().options();
    // Here `done` is called at once, before `saveCopy` returns; otherwise it goes through the
    // leased context.
    if (!options.fetcher || options.filesFolder.empty()) return done("");
    options.fetcher->fetch(url, [page = context().lease(), path = options.filesFolder / fileName,
                                 done = std::move(done)](const std::optional<QByteArray>& bytes) {
        const bool isSaved = bytes && writeFile(path, {bytes->begin(), bytes->end()});
        page->run([&] { done(isSaved ? path.string() : ""); });
    });
}

std::string MediaStandIn::newPhotoUrl() {
    return app().options().mediaHost + "/photo/" + app().newName("render") + ".jpg";
}

std::string MediaStandIn::clipUrl() const {
    return app().options().mediaHost + "/media/clip.mp4";
}

}  // namespace kovira::desktop
