#pragma once

#include <functional>

#include "host/shell/context.h"
#include "pages/common/theme.h"

namespace kovira {

/// The entry of a dialog whose page has no backdrop of its own: builds the page over a dimming layer.
inline std::function<void(Context&)> dimmed(void (*main)(Context&)) {
    return [main](Context& context) {
        context.window().add(View().fillParent().background(DIMMING));
        main(context);
    };
}

}  // namespace kovira
