#pragma once

#include <memory>
#include <string_view>

#include "desktop/media/svga/movie.h"

namespace kovira::desktop::svga {

/// Reads an SVGA 2 file: a zlib stream that holds one protobuf message. No movie if it is malformed or absurdly large.
std::shared_ptr<const Movie> decode(std::string_view file);

}  // namespace kovira::desktop::svga
