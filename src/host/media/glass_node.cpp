#include "host/media/glass_node.h"

namespace kovira {

void GlassNode::setUrl(std::string url) {
    url_ = std::move(url);
    show(url_.empty() ? nullptr : pictures_.cached(url_));
    if (url_.empty() || picture_) return;

    pictures_.load(url_, [this, alive = weak_from_this(), url = url_](std::shared_ptr<const Picture> picture) {
        // A reused cell may have moved on to another picture.
        if (!alive.expired() && url == url_) show(std::move(picture));
    });
}

void GlassNode::setBlurRadius(double points) {
    blurRadius_ = points;
    invalidatePaint();
}

void GlassNode::show(std::shared_ptr<const Picture> picture) {
    picture_ = std::move(picture);
    invalidatePaint();
}

}  // namespace kovira
