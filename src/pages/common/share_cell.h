#pragma once

#include <string_view>

#include "pages/common/kit.h"

namespace kovira {

// The channels that `KVShareUtil` shares to.
inline constexpr const char* TYPE_WECHAT = "wechat";
inline constexpr const char* TYPE_WECHAT_GROUP = "wechatGroup";
inline constexpr const char* TYPE_QQ = "qq";
inline constexpr const char* TYPE_QQ_GROUP = "qqGroup";
inline constexpr const char* TYPE_FRIEND_CIRCLE = "wechatCircle";
inline constexpr const char* TYPE_QQ_ZONE = "qzone";
inline constexpr const char* TYPE_COPY = "copy";

/// A share sheet's row for one channel, whose icon lies on the image host.
Map getShareModel(std::string_view iconPath, std::string_view name, std::string_view type);

/// One channel of a share sheet: its icon above its name.
class ShareCell : public Row {
public:
    static constexpr double HEIGHT = 85;

    void build(Cell cell, Size size, Color nameColor);
    /// Shows a row of `getShareModel`.
    void setData(const Map& share);

protected:
    void show(std::string_view iconUrl, std::string_view name);

private:
    Image imageView_ = Image().size(55, 55).round();
    Label name_ = Label().font(12);
};

}  // namespace kovira
