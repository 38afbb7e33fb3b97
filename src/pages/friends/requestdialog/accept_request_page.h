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
    // The ways to close. The host is told of the first two.
    static constexpr std::string_view TYPE_ACCEPT = "accept";
    static constexpr std::string_view TYPE_REFUSE = "refuse";
    static constexpr std::string_view TYPE_OTHER = "other";

    void initView();
    void initEvent();
    void exposure();
    void accept();
    void refuse();
    /// True for the first reply only. A call without an answer reaches no reply, and leaves the pop-up open for another
    /// try.
    bool claims() { return !std::exchange(isAnswered_, true); }
    void hideThenClosePage();
    void closePage(std::string_view type);

    Context& context_;
    Map data_;
    BaseHttpHelper httpHeler_{context_};
    AcceptRequestView dialog_{context_.window()};
    ZStack contentView_;
    /// Set once the request has been settled on the profile page above.
    bool closeWhenAppear_ = false;
    std::string_view closeType_ = TYPE_OTHER;
    bool isInView_ = false;
    bool isAnswered_ = false;
};

}  // namespace kovira::friends::requestdialog
