#pragma once

#include "host/shell/route.h"

namespace kovira::desktop {

class StandIns;

/// Opens, in place of a page of the native app, a plain one that shows the route's name and parameters. Where the real
/// page can post events that the pages wait for, a button does the same.
void presentRoutePage(StandIns& app, const Route& route);

}  // namespace kovira::desktop
