#pragma once

#include "pages/common/kit.h"

namespace kovira::guides::publicbeta {

/// Invites the user to try the public beta.
class PublicBetaPage {
public:
    explicit PublicBetaPage(Context& context) : context_(context) {}

    void build();

private:
    View dialogView();
    void upgrade();

    Context& context_;
    Map input_ = context_.window().extraInitMap();
};

}  // namespace kovira::guides::publicbeta
