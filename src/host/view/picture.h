#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "host/view/geometry.h"

namespace kovira {

/// A decoded picture.
class Picture {
public:
    virtual ~Picture() = default;

    /// In pixels.
    virtual Size size() const = 0;
};

/// A view's claim on a picture that is on its way. Its completion runs only while the claim is held; once no claim on
/// an address is left, its source stops what it can of fetching and decoding it.
class PictureLoad {
public:
    PictureLoad() = default;
    /// What the source keeps a weak hold on.
    explicit PictureLoad(std::shared_ptr<void> claim) : claim_(std::move(claim)) {}

    PictureLoad(PictureLoad&&) noexcept = default;
    PictureLoad& operator=(PictureLoad&&) noexcept = default;
    PictureLoad(const PictureLoad&) = delete;
    PictureLoad& operator=(const PictureLoad&) = delete;
    ~PictureLoad() = default;

    void reset() { claim_.reset(); }

private:
    std::shared_ptr<void> claim_;
};

class PictureSource {
public:
    using Completion = std::function<void(std::shared_ptr<const Picture>)>;

    virtual ~PictureSource() = default;

    /// The picture, if it can be had without waiting.
    virtual std::shared_ptr<const Picture> cached(const std::string& url) = 0;
    /// Calls back later, once, as a task of the scheduler, and only while the load is held; with no picture if the load
    /// failed. Views of one address share its load, which ends when the last of them lets go.
    [[nodiscard]] virtual PictureLoad load(const std::string& url, Completion completion) = 0;
};

}  // namespace kovira
