#pragma once

#include "host/native/kv_comment_view.h"
#include "pages/common/kit.h"

namespace kovira::friends::sendrequest {

/// Asks for a message to go with a friend request. It is nothing but the input bar, and closes with the keyboard.
class SendReqeustPage {
public:
    explicit SendReqeustPage(Context& context) : context_(context) {}

    void build();

private:
    void initEvent();
    void buildCommentView();
    /// The stored text, unless it is empty.
    std::string placeholder() const;
    void request(const std::string& reason);
    void postLifecycleEvent(std::string_view name);

    Context& context_;
    BaseHttpHelper httpHelper_{context_, BaseHttpHelper::ToastRule::Always};
    Map extraInitMap_ = context_.window().extraInitMap();
    KVCommentView commentView_{context_};
    /// A request is in flight.
    bool isSend_ = false;
    bool hasAppear_ = false;
};

}  // namespace kovira::friends::sendrequest
