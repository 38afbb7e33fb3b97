#pragma once

#include <QImage>
#include <utility>

#include "host/view/picture.h"

namespace kovira::desktop {

class DecodedPicture final : public Picture {
public:
    explicit DecodedPicture(QImage image) : image_(std::move(image)) {}

    Size size() const override { return {static_cast<double>(image_.width()), static_cast<double>(image_.height())}; }
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

/// The pixels of a picture that came from this back end.
inline const QImage& imageOf(const Picture& picture) {
    return dynamic_cast<const DecodedPicture&>(picture).image();
}

}  // namespace kovira::desktop
