#pragma once

namespace kovira {

/// The menu in which the user picks, crops and uploads an avatar.
class KVCropViewManage {
public:
    virtual ~KVCropViewManage() = default;

    /// Puts the new avatar in the cached profile, then posts `USER_INFORMATION_UPDATE_COMPLETE`.
    virtual void showAvatarMenu() = 0;
    /// Posts `USER_AVATAR_UPLOAD_COMPLETE` with the new avatar's `url` and `filename`.
    virtual void showAvatarMenuFromRegister() = 0;
};

}  // namespace kovira
