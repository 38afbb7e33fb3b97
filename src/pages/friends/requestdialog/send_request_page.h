#pragma once

#include "pages/common/kit.h"
#include "pages/friends/requestdialog/base_dialog.h"

namespace kovira::friends::requestdialog {

/// Offers to send a friend request to the owner of a share code.
class SendRequestPage {
public:
    SendRequestPage(Context& context, const Map& data) : context_(context), data_(data) {}

    void onCreate() { initView(); }

private:
    /// The `from` of the invite step of the sign-up.
    static constexpr const char* REG_GUIDE = "regGuide";

    void initView();
    void apply();
    void handleReply(const Reply& reply);
    void closePage();

    std::string inviter() const { return data_.map("parseCodeResult").text("inviter"); }
    bool isFromRegGuide() const { return data_.text("from") == REG_GUIDE; }

    Context& context_;
    Map data_;
    BaseHttpHelper httpHelper_{context_};
    BaseDialog dialog_;
    /// Of several taps, only the first reply counts.
    bool isAnswered_ = false;
};

}  // namespace kovira::friends::requestdialog
