#pragma once

#include <memory>
#include <string>

#include "host/view/node.h"
#include "host/view/picture.h"

namespace kovira {

/// Loads the picture of a `KVGlassEffectView`. The back end derives from it to blur and paint.
class GlassNode : public Node {
public:
    explicit GlassNode(PictureSource& pictures) : pictures_(pictures) {}

    Content content() const final { return Content::Native; }

    const std::string& url() const { return url_; }
    double blurRadius() const { return blurRadius_; }
    const std::shared_ptr<const Picture>& picture() const { return picture_; }

    void setUrl(std::string url);
    void setBlurRadius(double points);

private:
    void show(std::shared_ptr<const Picture> picture);

    PictureSource& pictures_;
    std::string url_;
    double blurRadius_ = 0;
    std::shared_ptr<const Picture> picture_;
    PictureLoad load_;
};

}  // namespace kovira
