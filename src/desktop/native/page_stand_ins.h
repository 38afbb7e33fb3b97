#pragma once

#include "desktop/native/media_stand_in.h"
#include "desktop/native/phone_stand_in.h"
#include "desktop/native/sign_in_stand_in.h"
#include "desktop/native/toast_stand_in.h"
#include "desktop/native/utility_stand_in.h"
#include "host/native/native.h"
#include "host/shell/shell.h"

namespace kovira::desktop {

/// The stand-ins of one page.
class PageStandIns final : public Native {
public:
    // Each member keeps references to the app and the context, so both must outlive this object.
    PageStandIns(StandIns& app, Context& context)
        : app_(app),
          media_(app, context),
          phone_(app, context),
          signIn_(app, context),
          toast_(app, context),
          utility_(app, context) {}

    // Absence is held by the app, so a feature that is made absent goes missing on pages that are
    // already open too.
    bool has(NativeFeature feature) const override { return app_.has(feature); }

    KVToast& toast() override { return toast_; }
    KVBaseUtility& utility() override { return utility_; }
    KVAppConfig& appConfig() override { return utility_; }
    KVContactHelper& contactHelper() override { return phone_; }
    KVCropViewManage& cropViewManage() override { return media_; }
    KVDiskManager& diskManager() override { return phone_; }
    KVDownloadImage& imageDownloader() override { return media_; }
    KVFeedback& feedback() override { return phone_; }
    KVFriendListCache& friendListCache() override { return utility_; }
    KVGuideManager& guideManager() override { return signIn_; }
    KVLoginManager& loginManager() override { return signIn_; }
    KVMediaSelector& mediaSelector() override { return media_; }
    KVPropsHelper& propsHelper() override { return media_; }
    KVShareUtil& shareUtil() override { return phone_; }
    KVWidgetManage& widgetManage() override { return phone_; }
    Clipboard& clipboard() override { return phone_; }
    Preferences& preferences() override { return utility_; }
    TimedToast& timedToast() override { return toast_; }

    void presentDialog(std::string name, const std::function<void(Context&)>& build) override {
        app_.shell().present(std::move(name), Presentation::dialog(), build);
    }

private:
    StandIns& app_;
    MediaStandIn media_;
    PhoneStandIn phone_;
    SignInStandIn signIn_;
    ToastStandIn toast_;
    UtilityStandIn utility_;
};

}  // namespace kovira::desktop
