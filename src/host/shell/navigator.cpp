/*
 * Passes a page's wishes to the shell: closing at once, opening through a delayed call.
 */
#include "host/shell/navigator.h"

#include "host/shell/page_runtime.h"
#include "host/shell/shell.h"

namespace kovira {

void Navigator::open(const Route& route, Animation animation) {
    // Captures the shell and a copy of the route, not this navigator, whose page may have closed
    // by then.
    runtime_.after(0, [&shell = runtime_.shell(), asked = route.clone(), animation] { shell.open(asked, animation); });
}

void Navigator::openAndClose(const Route& route, Animation animation) {
    open(route, animation);
    close(animation);
}

void Navigator::close(Animation animation) {
    runtime_.shell().close(runtime_.window(), animation);
}

}  // namespace kovira
