#pragma once

#include "pages/common/kit.h"

namespace kovira::groups::groupmanager {

/// What a room's owner can do to another person. Used through `Context::instance`.
class OwnerApi {
public:
    enum class Change { MakeManager, RemoveManager };

    explicit OwnerApi(Context& context) : context_(context) {}

    void setGroupId(std::string_view groupId) { groupId_ = groupId; }
    /// Shows the outcome, and has the member list fetched again after a success.
    void request(std::string_view adminId, Change change);

private:
    Context& context_;
    std::string groupId_;
};

}  // namespace kovira::groups::groupmanager
