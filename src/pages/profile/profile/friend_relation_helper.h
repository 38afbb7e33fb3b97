#pragma once

#include "pages/profile/profile/profile_helper.h"

namespace kovira::profile::profile {

/// Has the profile of the payload's `remoteid` loaded again.
inline constexpr const char* REFRESH_USER = "REFRESH_USER";

/// Whether the profile's user has asked to be a friend, and still waits for the answer.
bool canAccept(const Map& profile);

/// Changes the relation with the user whose profile is open. Used through `Context::instance`.
class FriendRelationHelper {
public:
    explicit FriendRelationHelper(Context& context) : context_(context) {}

    /// At once, or through the composer.
    void sendRequest();
    void accept();
    void refuse();

private:
    /// Accepts or refuses, and then has the page load the new relation.
    void answerRequest(std::string_view path, const char* event);
    void sendSuccessEvent(std::string_view event);

    Map relationParams() const;
    Map logMap() const;
    std::string_view inviteType() const;

    Context& context_;
    const ProfileHelper& helper_ = context_.instance<ProfileHelper>();
    BaseHttpHelper httpHelper_ = apiClient(context_);
};

}  // namespace kovira::profile::profile
