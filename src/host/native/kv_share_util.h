#pragma once

#include <string_view>

namespace kovira {

/// Shares the user's share code.
class KVShareUtil {
public:
    virtual ~KVShareUtil() = default;

    /// The channel is "wechat", "wechatGroup", "wechatCircle", "qq", "qqGroup", "qzone" or "copy". All but the last
    /// take the user out of the app and back.
    virtual void shareCode(std::string_view source, std::string_view channel, std::string_view dataJson,
                           std::string_view logJson = {}) = 0;
};

}  // namespace kovira
