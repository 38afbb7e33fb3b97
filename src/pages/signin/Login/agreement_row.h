#pragma once

#include <initializer_list>

#include "pages/common/kit.h"
#include "pages/common/tick_row.h"

namespace kovira::signin::login {

/// A document's name inside a text, which a tap opens.
Span link(std::string_view title, std::function<void()> onTap);
Span userAgreementLink(Context& context, std::string_view title);
Span privacyPolicyLink(Context& context, std::string_view title);

/// The tick by which the user accepts the app's two documents, and any that `further` goes on to name.
TickRow agreementRow(Context& context, Gravity alignment, std::initializer_list<Span> further = {});
/// Whether the tick is on. If it is not, the user is asked for it.
bool checkAgreed(Context& context, const TickRow& agreement);

}  // namespace kovira::signin::login
