#pragma once

#include "host/shell/route.h"

namespace kovira {

class PageRuntime;

/// How a window comes or goes. The native navigator also knows the first two by their numbers.
enum class Animation { Default = 0, None = 1, BottomToTop };

/// Opens and closes windows for one page. All of it happens after the running callback has returned.
class Navigator {
public:
    explicit Navigator(PageRuntime& runtime) : runtime_(runtime) {}

    void open(const Route& route, Animation animation = Animation::Default);
    /// Opens the route, and closes this page's window if it is still open.
    void openAndClose(const Route& route, Animation animation = Animation::Default);
    /// Closes this page's own window, even a covered one. A second close does nothing.
    void close(Animation animation = Animation::Default);

private:
    PageRuntime& runtime_;
};

}  // namespace kovira
