#pragma once

#include "host/value/value.h"

namespace kovira {

/// The settings that the server hands the app, in numbered groups.
class KVAppConfig {
public:
    virtual ~KVAppConfig() = default;

    /// The group's texts; empty when there is no such group.
    virtual Map getAppConfigWithMark(int group) = 0;
};

}  // namespace kovira
