/*
 * Passes the page's settings on to the glass node that the media made, and returns the view for
 * chaining.
 */
#include "host/media/kv_glass_effect_view.h"

#include "host/media/glass_node.h"
#include "host/media/media.h"
#include "host/shell/context.h"

namespace kovira {

KVGlassEffectView::KVGlassEffectView(Context& context) : Styled(context.media().makeGlassNode()) {}

KVGlassEffectView& KVGlassEffectView::image(std::string_view url) {
    glass().setUrl(std::string(url));
    return *this;
}

KVGlassEffectView& KVGlassEffectView::radius(double points) {
    glass().setBlurRadius(points);
    return *this;
}

GlassNode& KVGlassEffectView::glass() const {
    // The cast relies on the constructor having handed `Styled` a glass node.
    return static_cast<GlassNode&>(node());
}

}  // namespace kovira
