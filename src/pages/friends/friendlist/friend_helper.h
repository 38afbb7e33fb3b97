#pragma once

#include <set>

#include "pages/common/kit.h"

namespace kovira::friends::friendlist {

/// Every server call of the friends page. Used through `Context::instance`.
///
/// It shows failures itself; a callback named `onSuccess` does not hear of them.
class FriendHelper {
public:
    using Done = std::function<void()>;
    using DataCallback = std::function<void(const Map& data)>;

    explicit FriendHelper(Context& context) : context_(context) {}

    /// Fetched once, and then held. Without a callback it is fetched ahead, silently.
    void getShareCode(const DataCallback& onSuccess = {});
    void requestApplicants(const DataCallback& callback);
    void requestFriends(std::string_view pageSource, const BaseHttpHelper::Callback& callback);
    void requestRecommend(bool hasPermission, const DataCallback& onSuccess);
    void activeList(const DataCallback& onSuccess);

    void acceptRequest(const Map& row, std::string_view pageSource, const Done& onSuccess);
    void refuseRequest(const Map& row, std::string_view pageSource, const Done& onSuccess);
    /// Sends a friend request, or leaves that to the composer, and then does not call back.
    void acceptRecommend(const Map& row, std::string_view pageSource, const Done& onSuccess);
    void refuseRecommend(const Map& row, std::string_view pageSource, const Done& onSuccess);
    void reportUser(std::string_view userId);
    void deleteUser(std::string_view userId, const Done& onSuccess);

    // A row's exposure goes to the server and into the analytics once each, however often the row shows.
    void recommendFriendShow(const Map& row);
    void logShow(const Map& row, Map logMap);

    static std::optional<int> findFriendIndexById(std::string_view id, const Array& rows);
    /// Writes the friends among the rows to the cache.
    void updateFriendCache(const Array& rows);

private:
    static std::string getLogId(const Map& row);

    void post(std::string_view path, const Map& params, const DataCallback& onSuccess);
    /// For a request that can fail because the friend list is full.
    void postAddition(std::string_view path, const Map& params, const Done& onSuccess);
    void announceRemoval(const Map& row);
    void writeCache(const Array& friends);

    Context& context_;
    BaseHttpHelper httpHelper_{context_};
    std::optional<Map> shareCode_;
    std::set<std::string> recommendExposeSet_;
    std::set<std::string> logExposeSet_;
};

void showFriendFullDialog(Context& context);

/// Opens the upgrade's success sheet with the activation reply.
void showActiveSuccessDialog(Context& context, std::string_view activationJson);

}  // namespace kovira::friends::friendlist
