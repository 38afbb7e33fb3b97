#pragma once

#include "host/shell/context.h"
#include "pages/common/maintenance_placeholder.h"

namespace kovira::postinteraction::schoolfeed {

/// Stands in for the school feed while that is under maintenance.
class EmptyPage {
public:
    explicit EmptyPage(Context& context) : context_(context) {}

    void build() { context_.window().add(maintenancePlaceholder(context_, LIFT)); }

private:
    static constexpr double LIFT = 100;

    Context& context_;
};

}  // namespace kovira::postinteraction::schoolfeed
