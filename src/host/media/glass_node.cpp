#include "host/media/glass_node.h"

namespace kovira {

void GlassNode::setUrl(std::string url) {
    url_ = std::move(url);
    load_.reset();
    show(url_.empty() ? nullptr : pictures_.cached(url_));
    if (url_.empty() || picture_) return;

    // A reused cell that moves on to another picture drops this load.
    load_ = pictures_.load(url_, [this](std::shared_ptr<const Picture> picture) { show(std::move(picture)); });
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
