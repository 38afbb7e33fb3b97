#pragma once

#include "pages/common/kit.h"

namespace kovira::guides {

/// The card of a prompt, centred over a dimmed screen. A tap beside the card closes the page; the buttons leave that
/// to their handlers.
class CommonDialogView {
public:
    explicit CommonDialogView(Context& context, FontWeight conformWeight = FontWeight::Regular);

    CommonDialogView& image(std::string_view url);
    CommonDialogView& title(std::string_view text);
    CommonDialogView& subTitle(std::string_view text);
    /// The confirm button.
    CommonDialogView& conform(std::string_view text, std::function<void()> onTap);
    CommonDialogView& cancel(std::string_view text, std::function<void()> onTap);

    /// The backdrop with the card on it. It does not need this object any more.
    View build();

private:
    Context& context_;
    Image image_ = Image().size(150, 90).fit();
    Label title_ = Label().font(17);
    Label subTitle_ = Label().font(13).color(WHITE.withAlpha(0.39));
    Label conform_;
    Label cancel_ = Label().font(16).color(WHITE.withAlpha(0.5));
};

}  // namespace kovira::guides
