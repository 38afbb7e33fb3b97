#pragma once

#include "host/view/geometry.h"

namespace kovira {

/// A node that a drag or the wheel moves. Distances are changes of the offset: positive moves on through the content.
class Scrollable {
public:
    virtual ~Scrollable() = default;

    virtual bool scrollsAlong(Axis axis) const = 0;
    /// Whether it is still coasting; a touch then only stops it.
    virtual bool isCoasting() const = 0;

    /// Stops any motion.
    virtual void beginDrag() = 0;
    virtual void dragBy(double distance) = 0;
    /// Coasts on at so many points a second, and springs back from beyond an end.
    virtual void endDrag(double velocity) = 0;
    /// Moves at once, and no further than the content reaches.
    virtual void scrollBy(double distance) = 0;
};

}  // namespace kovira
