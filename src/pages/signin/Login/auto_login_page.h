#pragma once

#include "pages/common/kit.h"
#include "pages/common/tick_row.h"

namespace kovira::signin::login {

/// Signs in with one tap, by the phone number that the carrier vouches for.
class AutoLoginPage {
public:
    explicit AutoLoginPage(Context& context);

    void build();

private:
    View buildLogo() const;
    View buildControls();
    Span carrierAgreementLink();

    // The carrier's short name, and the title and the address of its agreement. All are empty for an unknown carrier.
    std::string sourceTypeName() const;
    std::string renzhengString() const;
    std::string showHTMLProtocolRelated() const;

    void login();
    void pushSendLoginVerifyCodeGoto();

    Context& context_;
    Map urlParams_ = context_.window().urlParams();
    /// A carrier goes by its service number.
    std::string sourceType_ = urlParams_.text("source");
    TickRow agreement_;
};

}  // namespace kovira::signin::login
