#pragma once

#include <string_view>

#include "host/view/image.h"

namespace kovira {

/// A round picture inside a ring.
class Avatar : public Styled<Avatar> {
public:
    /// The picture is `diameter` across, and the ring stands `gap` further out on every side.
    explicit Avatar(double diameter, double gap = 5);

    Avatar& url(std::string_view address);
    Avatar& ring(Color color);

private:
    Avatar(Image picture, double diameter, double gap);

    Image picture_;
};

/// A round picture without a ring. A faint disc holds its place until it has loaded.
Image roundImage(double diameter);

}  // namespace kovira
