#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The image host's pictures, without a socket. Any thread may call these functions. A fault in a picture's description
// (docs/sample-data.md) raises a `DataError`.

namespace kovira::sample {

/// Whether the path is `/avatar/<seed>.png` or `/photo/<seed>.jpg`, or ends in the file name of a fixed picture.
bool hasPicture(std::string_view path);

/// The picture's bytes: JPEG for a photo, else PNG, whatever the name's ending. Drawing needs a `QGuiApplication`.
std::optional<std::string> renderPicture(std::string_view path);

/// The file names of all fixed pictures.
std::vector<std::string> fixedPictures();

}  // namespace kovira::sample
