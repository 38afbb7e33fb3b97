#pragma once

#include "host/shell/context.h"

namespace kovira {

/// The entry of a page that has nothing to do but be built.
template <class Page>
void buildPage(Context& context) {
    context.make<Page>().build();
}

}  // namespace kovira
