/*
 * Looks up the addresses of the two legal documents, which differ only in their key and default
 * path.
 */
#include "pages/common/agreements.h"

#include "host/native/kv_app_config.h"
#include "host/native/native.h"
#include "host/shell/context.h"

namespace kovira {
namespace {

constexpr int AGREEMENTS_GROUP = 44;

std::string addressOf(Context& context, std::string_view key, const char* defaultPath) {
    const Map group = context.native().appConfig().getAppConfigWithMark(AGREEMENTS_GROUP);
    // The group is fetched on every call and nothing is kept, so a changed configuration takes
    // effect at the next call.
    return group.text(key, context.addresses().pageHost + defaultPath);
}

}  // namespace

std::string userAgreementUrl(Context& context) {
    return addressOf(context, "user_aggrement_url", "/agreements/user.html");
}

std::string privacyPolicyUrl(Context& context) {
    return addressOf(context, "privacy_url", "/agreements/privacy.html");
}

}  // namespace kovira
