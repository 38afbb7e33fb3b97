#include "host/view/image.h"

#include "host/view/image_node.h"

namespace kovira {
namespace {

ImageNode& nodeOf(const ViewHandle& view) {
    return static_cast<ImageNode&>(view.node());
}

std::string& imageHost() {
    static std::string address;
    return address;
}

}  // namespace

Image::Image() : Styled(std::make_shared<ImageNode>()) {}

Image::Image(std::string_view url) : Image() {
    nodeOf(*this).setUrl(url);
}

const std::string& Image::url() const {
    return nodeOf(*this).url();
}

Image& Image::url(std::string_view value) {
    nodeOf(*this).setUrl(value);
    return *this;
}

Image& Image::placeholder(std::string_view url) {
    nodeOf(*this).setPlaceholder(url);
    return *this;
}

Image& Image::mode(ContentMode value) {
    nodeOf(*this).setMode(value);
    return *this;
}

Image& Image::onLoad(std::function<void(bool loaded)> handler) {
    nodeOf(*this).setLoadHandler(std::move(handler));
    return *this;
}

std::string hostImage(std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    return imageHost() + '/' + std::string(path);
}

std::string appImage(std::string_view name) {
    return std::string(APP_IMAGE_SCHEME).append(name);
}

void setImageHost(std::string_view address) {
    if (address.ends_with('/')) address.remove_suffix(1);
    imageHost() = address;
}

}  // namespace kovira
