#pragma once

#include "host/shell/route.h"

namespace kovira {
class Shell;
}

namespace kovira::desktop {

/// Opens, in place of a page of the native app, a plain one that shows the route's name and parameters.
void presentRoutePage(Shell& shell, const Route& route);

}  // namespace kovira::desktop
