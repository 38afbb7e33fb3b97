#pragma once

#include "pages/common/kit.h"
#include "pages/shouts/speak/api_client.h"

namespace kovira::shouts::speak {

/// Carries the recalled shout's `feedId`.
inline constexpr const char* RECALL_COMPLETED = "recall_completed";

/// The sheet that recalls one of the user's own shouts.
class DeleteDialogPage {
public:
    static constexpr int HEIGHT = 248;

    DeleteDialogPage(Context& context, std::string_view remoteId, std::string_view feedId)
        : context_(context), remoteId_(remoteId), feedId_(feedId) {}

    void onCreate();

private:
    void recall();

    Context& context_;
    BaseHttpHelper httpHelper_ = apiClient(context_);
    std::string remoteId_;
    std::string feedId_;
};

}  // namespace kovira::shouts::speak
