#pragma once

#include <functional>

#include "host/value/value.h"

namespace kovira {

/// The privacy consent, and the choice of the road to sign in by.
class KVGuideManager {
public:
    virtual ~KVGuideManager() = default;

    virtual bool isAgreePrivacy() = 0;
    virtual void agreePrivacyAgreement() = 0;
    virtual void notAgreeAction() = 0;
    /// Answers later. For the carrier's one-tap sign-in, `params` holds `phoneNumber` and the carrier's code, `source`.
    virtual void gotoLogin(std::function<void(bool isGotoOneKey, const Map& params)> callback) = 0;
};

}  // namespace kovira
