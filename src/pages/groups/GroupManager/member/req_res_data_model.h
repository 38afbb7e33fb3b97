#pragma once

#include "pages/common/kit.h"
#include "pages/common/paging.h"
#include "pages/common/signed_in_user.h"
#include "pages/groups/GroupManager/common.h"

namespace kovira::groups::groupmanager {

/// Loads a room's people page by page, as the rows of the member list. Used through `Context::instance`.
class ReqResDataModel {
public:
    /// Gets whether a page arrived, and all rows so far. They are the model's own, so a change to one of them outlasts
    /// further pages. A refused call gets no rows.
    using RowsCallback = std::function<void(bool success, const Array& rows)>;

    explicit ReqResDataModel(Context& context) : context_(context) {}

    /// Asks for the next page, unless none remains or a request is in flight. After a failure it is still the next. A
    /// page that brought nobody (owner, manager or member), while more remain, is followed at once by the next.
    void request(std::string_view groupId, const RowsCallback& callback);
    /// Starts the paging over. The reply to a request in flight will be ignored.
    void resetReqEnv();

    /// Only the owner changes roles, and only those of others.
    bool canChangeRoleOf(std::string_view userId) const { return selfIsOwner_ && !self_.is(userId); }

private:
    /// Tells whether to ask for the next page at once.
    bool handleReply(const Map& data);
    void handleHeader(const Map& extra);
    void handleOwner(const Array& owners);
    /// Tells whether to ask for the next page at once, given whether the page brought anybody.
    bool handleOther(const Map& data, bool addedPeople);
    /// Adds the people under their title, or nothing at all.
    void addSection(std::string_view title, const Array& people);

    Context& context_;
    HttpClient httpClient_{context_, BASE_PATH};
    int page_ = 1;
    bool isRequesting_ = false;
    Paging paging_;
    /// Counts the resets, to tell which replies are out of date.
    int generation_ = 0;
    SignedInUser self_;
    bool selfIsOwner_ = false;
    Array cellDataList_;
};

}  // namespace kovira::groups::groupmanager
