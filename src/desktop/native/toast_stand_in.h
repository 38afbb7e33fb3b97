/*
 * One object answers both toast interfaces, and the plain show() is the timed one with a fixed
 * duration.
 */
#pragma once

#include "desktop/native/stand_in.h"
#include "host/native/kv_toast.h"
#include "host/native/timed_toast.h"

namespace kovira::desktop {

/// Toasts and the loading indicator.
class ToastStandIn final : private StandIn, public KVToast, public TimedToast {
public:
    using StandIn::StandIn;

    void show(std::string_view text) override;
    void showLoading() override;
    void forceShowLoading() override;
    void endLoading() override;

    // Does not depend on isOffered(), unlike the plain one.
    void show(std::string_view text, double seconds) override;

private:
    bool isOffered() const;
};

}  // namespace kovira::desktop
