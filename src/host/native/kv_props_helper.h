#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/value/value.h"

namespace kovira {

/// Renders a prop's effect onto a photo (kind "img") or a video (kind "video"). It answers later, if at all.
class KVPropsHelper {
public:
    virtual ~KVPropsHelper() = default;

    /// Renders and uploads. The result holds `url`, with `urlSmall` for a photo and `cover` for a video.
    virtual void addMask(std::string_view mediaUrl, std::string_view packageUrl, std::string_view kind,
                         std::function<void(bool success, const Map& result)> callback) = 0;
    /// Renders a video into a local file. The path is empty after a failure.
    virtual void addMask(std::string_view mediaUrl, std::string_view packageUrl, double duration, std::string_view kind,
                         std::function<void(const std::string& localPath)> callback) = 0;
    /// The result holds the texts `filename` and `extension` and the number `duration`.
    virtual void uploadVideo(std::string_view localPath,
                             std::function<void(bool success, const Map& result)> callback) = 0;
};

}  // namespace kovira
