#pragma once

#include <string>

// The addresses of the app's two legal documents: as the configuration has them now, even if empty, else on the page
// host.

namespace kovira {

class Context;

std::string userAgreementUrl(Context& context);
std::string privacyPolicyUrl(Context& context);

}  // namespace kovira
