/*
 * Describes a single dialog entry to the shell, whose function makes the beta invitation on the
 * given context and builds it.
 */
#include "host/shell/bundle.h"

#include "pages/guides/publicbeta/public_beta_page.h"

namespace kovira::guides::publicbeta {
namespace {

void main(Context& context) {
    context.make<PublicBetaPage>().build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "publicbeta",
        .id = 1003730,
        .version = "1.1.0",
        .entries = {{"indexNuv", "公测邀请", main, Presentation::dialog()}},
    };
}

}  // namespace kovira::guides::publicbeta
