#pragma once

namespace kovira {

/// A decoded SVGA animation, of at least one frame.
class SvgaMovie {
public:
    virtual ~SvgaMovie() = default;

    virtual int frameCount() const = 0;
    virtual int framesPerSecond() const = 0;
};

}  // namespace kovira
