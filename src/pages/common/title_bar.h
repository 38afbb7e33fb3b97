#pragma once

#include <functional>
#include <string_view>

#include "host/shell/context.h"
#include "host/view/label.h"
#include "host/view/stack.h"

namespace kovira {

/// The top of a page: a centred title, below the status bar, and a control at either end if the page wants one.
///
///     VStack{TitleBar(context_, "设置").back().trailing(save_), list_.weight(1)}.fillParent()
class TitleBar : public Styled<TitleBar> {
public:
    explicit TitleBar(Context& context, std::string_view title = {});

    TitleBar& title(std::string_view text);
    TitleBar& titleColor(Color color);
    /// In place of a title: a view that fills the bar, but for an icon's room at each end.
    TitleBar& middle(View content);

    /// An arrow at the left that closes the page. Without an address, it is the app's white one.
    TitleBar& back(std::string_view iconUrl = {});
    /// A cross at the left that closes the page downwards.
    TitleBar& close();
    /// Any other icon at the left, `side` across, in a place that is easy to hit.
    TitleBar& leading(std::string_view iconUrl, double side, std::function<void()> onTap);
    /// A control at the right. It brings its own size and tap.
    TitleBar& trailing(View control);

private:
    TitleBar(Context& context, Label title, ZStack bar);

    Context& context_;
    Label title_;
    ZStack bar_;
};

}  // namespace kovira
