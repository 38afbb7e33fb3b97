#pragma once

#include <memory>
#include <string>

#include "host/view/image.h"
#include "host/view/node.h"
#include "host/view/picture.h"

namespace kovira {

class ImageNode final : public Node {
public:
    Content content() const override { return Content::Image; }

    const std::string& url() const { return url_; }
    ContentMode mode() const { return mode_; }
    /// What to paint now: the picture, else the placeholder, else nothing.
    const Picture* picture() const;

private:
    std::string url_;
    ContentMode mode_ = ContentMode::Fill;
};

}  // namespace kovira
