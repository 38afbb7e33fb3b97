#pragma once

#include <functional>
#include <string_view>

#include "host/value/value.h"

namespace kovira {

/// Saves a picture to a file.
class KVDownloadImage {
public:
    virtual ~KVDownloadImage() = default;

    /// Answers later, once. `finish` is "1" when the file was written, and `filePath` then names it.
    virtual void downloadImage(std::string_view url, std::function<void(const Map& result)> callback) = 0;
};

}  // namespace kovira
