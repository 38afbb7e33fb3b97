#pragma once

#include "host/value/value.h"

namespace kovira::activities::activityprops2 {

/// One of the pages that follow each other in the activity's window.
class BasePage {
public:
    BasePage() = default;
    BasePage(const BasePage&) = delete;
    BasePage& operator=(const BasePage&) = delete;
    virtual ~BasePage() = default;

    virtual void build(const Map& data) = 0;
    /// Takes the page's views out of the window. Its timers and window callbacks still fire afterwards.
    virtual void destroy() = 0;
};

}  // namespace kovira::activities::activityprops2
