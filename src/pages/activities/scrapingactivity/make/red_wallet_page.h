#pragma once

#include "pages/common/kit.h"

namespace kovira::activities::scrapingactivity {

/// Asks whether to take an official reward off the card, and tells the maker if so.
class RedWalletPage {
public:
    static constexpr int HEIGHT = 250;

    explicit RedWalletPage(Context& context) : context_(context) {}

    void build();

private:
    void confirm();

    Context& context_;
};

}  // namespace kovira::activities::scrapingactivity
