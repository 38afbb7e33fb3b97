#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/view/view.h"

namespace kovira {

enum class ContentMode {
    /// Covers the box and is cropped.
    Fill,
    /// Shows whole inside the box.
    Fit,
    Stretch,
};

/// A picture from an address; it fills its box unless told otherwise. With one side `WrapContent`, that side follows
/// from the picture's proportions. Empty, loading or failed, it keeps its box and shows its placeholder or nothing.
class Image : public Styled<Image> {
public:
    Image();
    explicit Image(std::string_view url);

    Image& url(std::string_view value);
    const std::string& url() const;
    Image& placeholder(std::string_view url);
    Image& mode(ContentMode value);
    Image& fit() { return mode(ContentMode::Fit); }
    /// Told whether the picture of the current address arrived.
    Image& onLoad(std::function<void(bool loaded)> handler);
};

/// The address of a fixed picture, given its path on the image host. Not for constants: the host is set at start-up.
std::string hostImage(std::string_view path);

/// The address of a picture that ships with the app: `APP_IMAGE_SCHEME` and its name.
std::string appImage(std::string_view name);

inline constexpr std::string_view APP_IMAGE_SCHEME = "app:";

/// Called once by whoever starts the app, before any page opens.
void setImageHost(std::string_view address);

}  // namespace kovira
