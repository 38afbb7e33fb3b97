#pragma once

#include "host/native/kv_guide_manager.h"
#include "pages/common/kit.h"

namespace kovira::signin::login {

/// The launch screen: asks for the privacy consent, then opens the sign-in page that the native app picks.
class GuidePage {
public:
    explicit GuidePage(Context& context) : context_(context) {}

    void build();

private:
    View buildGuideIv();
    Image artwork(std::string_view name, double designHeight);
    double getIconMaxHeight() const;
    View buildGotoBtn();
    /// Tells whether the consent is still missing.
    bool tryShowPrivacyDialog();
    void gotoLogin();

    Context& context_;
    KVGuideManager& guideManage_ = context_.native().guideManager();
    ZStack root_;
};

}  // namespace kovira::signin::login
