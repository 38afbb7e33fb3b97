#pragma once

#include <QImage>

#include "sample/template/source.h"

namespace kovira::sample {

/// Paints a picture's `layers` on a transparent ground of its `size`, at three pixels to the point.
QImage draw(const Source& picture);

}  // namespace kovira::sample
