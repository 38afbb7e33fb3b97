#pragma once

#include <optional>
#include <string>

#include "host/shell/route.h"

namespace kovira {

/// Hears what the pages tell the world outside them. The maps are its own copies.
class Journal {
public:
    virtual ~Journal() = default;

    virtual void eventPosted(const std::string& /*name*/, const std::optional<Map>& /*envelope*/) {}
    virtual void routeOpened(const Route& /*route*/) {}
    virtual void tracked(const std::string& /*name*/, const Map& /*fields*/) {}
    virtual void toastShown(const std::string& /*text*/) {}
    /// A page called an operation of the native app that leaves no other trace, such as "KVShareUtil.shareCode".
    virtual void nativeCalled(const std::string& /*operation*/, const Array& /*arguments*/) {}
    /// An exception ended a callback.
    virtual void errorRaised(const std::string& /*text*/) {}
};

}  // namespace kovira
