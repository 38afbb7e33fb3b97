/*
 * Finds an embedded media file by the last part of a request path, whatever folders precede it.
 */
#include "sample/media.h"

#include "sample/embedded_files.h"

namespace kovira::sample {

std::optional<std::string_view> findMedia(std::string_view path) {
    for (const File& file : mediaFiles()) {
        if (file.name == fileNameOf(path)) return file.content;
    }
    return std::nullopt;
}

}  // namespace kovira::sample
