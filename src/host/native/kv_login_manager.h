#pragma once

#include <functional>
#include <string_view>

#include "host/value/value.h"

namespace kovira {

/// Completes a sign-in or a sign-up. After a sign-in it leads the user on, or tells of the failure, by itself.
class KVLoginManager {
public:
    virtual ~KVLoginManager() = default;

    /// Takes the parameters that `KVGuideManager::gotoLogin` gave.
    virtual void oneKeyLogin(const Map& params, std::function<void(bool success)> callback = {}) = 0;
    /// Takes `phoneNumber` and `verifyCode`.
    virtual void login(const Map& params, std::function<void(bool success)> callback = {}) = 0;
    /// Takes `name` and `avatar_url`.
    virtual void registerComplete(const Map& user) = 0;
    virtual void registerCompleteFromSkip(std::string_view dataJson) = 0;
};

}  // namespace kovira
