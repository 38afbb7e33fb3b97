#pragma once

#include "pages/common/kit.h"

namespace kovira::profile::profile {

/// A speech bubble that lies over the page, and so does not scroll with it.
class Tip {
public:
    explicit Tip(const View& view) : view_(view) {}

    void hide() { view_.gone(); }
    void hideDelay(Context& context, double seconds) const;

private:
    View view_;
};

/// Shows a bubble that points up at the anchor, unless that lies above the window. Where room is short, the `unfixed`
/// text gives way and the `fixed` one after it stays whole.
std::optional<Tip> showTip(Context& context, const ViewHandle& anchor, std::string_view unfixed,
                           std::string_view fixed);

}  // namespace kovira::profile::profile
