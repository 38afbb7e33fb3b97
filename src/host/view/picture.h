#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/view/geometry.h"

namespace kovira {

/// A decoded picture.
class Picture {
public:
    virtual ~Picture() = default;

    /// In pixels.
    virtual Size size() const = 0;
};

class PictureSource {
public:
    using Completion = std::function<void(std::shared_ptr<const Picture>)>;

    virtual ~PictureSource() = default;

    /// The picture, if it can be had without waiting.
    virtual std::shared_ptr<const Picture> cached(const std::string& url) = 0;
    /// Calls back later, once, as a task of the scheduler; with no picture if the load failed.
    virtual void load(const std::string& url, Completion completion) = 0;
};

}  // namespace kovira
