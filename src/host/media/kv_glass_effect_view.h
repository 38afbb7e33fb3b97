#pragma once

#include <string_view>

#include "host/view/view.h"

namespace kovira {

class Context;
class GlassNode;

/// A blurred picture that fills its box. Older hosts lack it: ask `Native::has` first.
class KVGlassEffectView : public Styled<KVGlassEffectView> {
public:
    explicit KVGlassEffectView(Context& context);

    /// Empty, loading or failed, the view shows nothing.
    KVGlassEffectView& image(std::string_view url);
    /// How far the blur reaches. It does not round the view: `corners` does.
    KVGlassEffectView& radius(double points);

private:
    GlassNode& glass() const;
};

}  // namespace kovira
