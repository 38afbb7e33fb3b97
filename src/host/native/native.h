#pragma once

#include <functional>
#include <string>

namespace kovira {

class Clipboard;
class Context;
class KVAppConfig;
class KVBaseUtility;
class KVContactHelper;
class KVCropViewManage;
class KVDiskManager;
class KVDownloadImage;
class KVFeedback;
class KVFriendListCache;
class KVGuideManager;
class KVLoginManager;
class KVMediaSelector;
class KVPropsHelper;
class KVShareUtil;
class KVToast;
class KVWidgetManage;
class Preferences;
class TimedToast;

/// What older hosts lack. Calling it there does nothing.
enum class NativeFeature { GlassEffectView, MediaSelector, SharedAppOpenUrl, Toast, WidgetManage };

/// The objects of the native app, as one page sees them. Each has a header of its own beside this one.
///
/// A callback that is answered later runs even if the page has closed by then.
class Native {
public:
    virtual ~Native() = default;

    virtual bool has(NativeFeature feature) const = 0;

    virtual KVToast& toast() = 0;
    virtual KVBaseUtility& utility() = 0;
    virtual KVAppConfig& appConfig() = 0;
    virtual KVContactHelper& contactHelper() = 0;
    virtual KVCropViewManage& cropViewManage() = 0;
    virtual KVDiskManager& diskManager() = 0;
    virtual KVDownloadImage& imageDownloader() = 0;
    virtual KVFeedback& feedback() = 0;
    virtual KVFriendListCache& friendListCache() = 0;
    virtual KVGuideManager& guideManager() = 0;
    virtual KVLoginManager& loginManager() = 0;
    virtual KVMediaSelector& mediaSelector() = 0;
    virtual KVPropsHelper& propsHelper() = 0;
    virtual KVShareUtil& shareUtil() = 0;
    virtual KVWidgetManage& widgetManage() = 0;
    virtual Clipboard& clipboard() = 0;
    virtual Preferences& preferences() = 0;
    virtual TimedToast& timedToast() = 0;

    /// Opens a transparent window of the native app's own, at once. Alerts are drawn in these.
    virtual void presentDialog(std::string name, const std::function<void(Context& dialog)>& build) = 0;
};

}  // namespace kovira
