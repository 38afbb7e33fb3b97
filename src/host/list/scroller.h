#pragma once

#include <functional>

#include "host/list/alarm.h"

namespace kovira {

class Node;

/// The motion of a scroll position: drags that stretch beyond an end, momentum, and springs. It moves on the frames of
/// its owner's stage, and asks for none while it rests.
class Scroller {
public:
    /// What is scrolled.
    class Track {
    public:
        virtual ~Track() = default;

        /// The position nearest to this one that is not beyond an end.
        virtual double nearestRest(double position) = 0;
        virtual double viewportLength() const = 0;
        /// The position or the motion has changed.
        virtual void moved() = 0;
    };

    Scroller(const Node& owner, Track& track) : owner_(owner), track_(track) {}

    double position() const { return position_; }
    bool isAtRest() const { return motion_ == Motion::None; }
    bool isDragged() const { return motion_ == Motion::Drag; }
    /// Fast enough that a touch is meant to stop it.
    bool isCoasting() const;

    /// Corrects the position. Any motion goes on from there, and the track is not told.
    void place(double position) { position_ = position; }
    /// Brings the position back within reach after the content has changed. The track is not told.
    void confine();
    /// Ends any motion but a drag, which is the user's to end.
    void halt();
    /// Ends any motion.
    void stop();

    void beginDrag();
    void dragBy(double distance);
    /// Slows down from so many points a second, and springs back from beyond an end.
    void coast(double velocity);
    /// Springs to a goal, which is asked for at each frame because it may move.
    void glide(std::function<double()> goal, double velocity = 0);

private:
    enum class Motion { None, Drag, Coast, Glide };

    void start(Motion motion, double velocity);
    void awaitFrame();
    void coastOneFrame();
    void springOneFrame(double goal);

    const Node& owner_;
    Track& track_;
    Motion motion_ = Motion::None;
    double position_ = 0;
    double velocity_ = 0;
    std::function<double()> goal_;
    Alarm nextFrame_;
};

}  // namespace kovira
