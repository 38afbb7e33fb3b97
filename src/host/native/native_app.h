#pragma once

#include <memory>

#include "host/native/native.h"
#include "host/shell/route.h"

namespace kovira {

class Context;
class Shell;

/// The app around the pages.
class NativeApp {
public:
    virtual ~NativeApp() = default;

    /// The shell has started, or, with none, is about to end: the moment to let go of every window and runtime.
    virtual void attach(Shell* shell) = 0;
    /// The native objects of one page runtime, which owns them.
    virtual std::unique_ptr<Native> connect(Context& context) = 0;
    /// Opens a route that no bundle serves: the camera, a chat, the web view.
    virtual void openRoute(const Route& route) = 0;
};

}  // namespace kovira
