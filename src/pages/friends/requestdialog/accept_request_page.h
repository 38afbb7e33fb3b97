#pragma once

#include <utility>

#include "pages/common/kit.h"
#include "pages/friends/requestdialog/accept_request_view.h"

namespace kovira::friends::requestdialog {

/// One incoming friend request, to accept or refuse.
class AcceptRequestpage {
public:
    AcceptRequestpage(Context& context, const Map& data) : context_(context), data_(data) {}

    void onCreate();

private:
    enum class CloseType { Accept, Refuse, Other };

    void initView();
    void initEvent();
    void exposure();
    void accept();
    void refuse();
    /// True for the first reply only. A call without a response leaves the pop-up open for another try.
    bool claims(const Reply& reply) { return reply.hasResponse && !std::exchange(isAnswered_, true); }
    void hideThenClosePage(CloseType type);
    void closePage(CloseType type);

    Context& context_;
    Map data_;
    BaseHttpHelper httpHeler_{context_};
    AcceptRequestView dialog_{context_.window()};
    ZStack contentView_;
    /// Set once the request has been settled on the profile page above.
    std::optional<CloseType> closeWhenAppear_;
    bool isAnswered_ = false;
};

}  // namespace kovira::friends::requestdialog
