#pragma once

namespace kovira {
class Context;
}

// The two ways out of the account, each confirmed in the platform's own manner.

namespace kovira::personal::personalcenter::home {

void logOutActionSheet(Context& context);
/// Asks whether to cancel the account. Confirming only signs out: there is no request for a cancellation.
void showClearAlert(Context& context);

}  // namespace kovira::personal::personalcenter::home
