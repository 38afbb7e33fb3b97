#pragma once

#include "desktop/native/stand_in.h"
#include "host/native/kv_guide_manager.h"
#include "host/native/kv_login_manager.h"

namespace kovira::desktop {

/// Consent, sign-in and sign-up. This is no authentication: any number and any code will do, and neither is kept.
class SignInStandIn final : private StandIn, public KVGuideManager, public KVLoginManager {
public:
    using StandIn::StandIn;

    bool isAgreePrivacy() override;
    void agreePrivacyAgreement() override;
    void notAgreeAction() override;
    void gotoLogin(std::function<void(bool isGotoOneKey, const Map& params)> callback) override;

    void oneKeyLogin(const Map& params, std::function<void(bool success)> callback) override;
    void login(const Map& params, std::function<void(bool success)> callback) override;
    void registerComplete(const Map& user) override;
    void registerCompleteFromSkip(std::string_view dataJson) override;

private:
    void signIn(std::string_view operation, std::function<void(bool)> callback);
    void completeSignUp(const Map& profile);
};

}  // namespace kovira::desktop
