#pragma once

#include "host/native/kv_guide_manager.h"
#include "pages/common/kit.h"

namespace kovira::signin::login {

/// Asks the user to accept the user agreement and the privacy policy. It lies over the launch screen, in its window.
class PrivacyDialog {
public:
    PrivacyDialog(Context& context, KVGuideManager& guideManage) : context_(context), guideManage_(guideManage) {}

    void show(ZStack& root);

private:
    View buildCard();
    Label text();
    void accept();
    void refuse();

    Context& context_;
    KVGuideManager& guideManage_;
    ZStack dialogRootBg_;
};

}  // namespace kovira::signin::login
