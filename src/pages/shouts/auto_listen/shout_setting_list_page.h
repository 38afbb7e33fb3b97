#pragma once

#include "pages/shouts/auto_listen/auto_listen.h"

namespace kovira::shouts {

/// The short prompt that suggests switching auto-listen on.
class ShoutSettingListPage {
public:
    static constexpr double HEIGHT = 264;

    explicit ShoutSettingListPage(Context& context) : context_(context) {}

    void build();

private:
    Label button(std::string_view title) const;

    Context& context_;
    AutoListen autoListen_{context_, ""};
};

/// The prompt's entry, in both bundles that carry it.
void autoPlaymain(Context& context);

}  // namespace kovira::shouts
