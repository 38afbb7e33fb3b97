#pragma once

#include "desktop/native/stand_in.h"
#include "host/native/kv_crop_view_manage.h"
#include "host/native/kv_download_image.h"
#include "host/native/kv_media_selector.h"
#include "host/native/kv_props_helper.h"

namespace kovira::desktop {

/// Picking, saving and rendering pictures. Nothing is really picked or rendered: sample media take the place.
class MediaStandIn final : private StandIn,
                           public KVCropViewManage,
                           public KVDownloadImage,
                           public KVMediaSelector,
                           public KVPropsHelper {
public:
    using StandIn::StandIn;

    void showAvatarMenu() override;
    void showAvatarMenuFromRegister() override;

    void downloadImage(std::string_view url, std::function<void(const Map& result)> callback) override;

    void setShowLoadingCallback(std::function<void()> callback) override;
    void selectImage(std::function<void(bool success, const Map& param, const Value& predict)> callback) override;

    void addMask(std::string_view mediaUrl, std::string_view packageUrl, std::string_view kind,
                 std::function<void(bool success, const Map& result)> callback) override;
    void addMask(std::string_view mediaUrl, std::string_view packageUrl, double duration, std::string_view kind,
                 std::function<void(const std::string& localPath)> callback) override;
    void uploadVideo(std::string_view localPath,
                     std::function<void(bool success, const Map& result)> callback) override;

private:
    void chooseAvatar(std::string_view operation, const std::function<void(const Map& upload)>& uploaded);
    /// The cached profile gets the avatar only once the server has taken it.
    void saveAvatar(const Map& upload);
    /// Calls back with the path of the copy, which is empty after a failure.
    void saveCopy(const std::string& url, const std::string& fileName, std::function<void(const std::string&)> done);
    std::string newPhotoUrl();
    std::string clipUrl() const;

    std::function<void()> showLoading_;
};

}  // namespace kovira::desktop
