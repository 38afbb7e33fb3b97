#pragma once

#include "pages/common/kit.h"

namespace kovira::guides::favorablecomment {

/// Asks the user to rate the app, or else to say what could be better.
class FavorableCommentPage {
public:
    explicit FavorableCommentPage(Context& context) : context_(context) {}

    void build();

private:
    View dialogView();
    void answer(std::string_view clickType, const std::string& pageName);

    Context& context_;
};

}  // namespace kovira::guides::favorablecomment
