#pragma once

#include "pages/common/kit.h"

namespace kovira::prompts::schoolpublishguidealert {

/// Suggests what it takes for posts to reach schoolmates: to name a school, or to make the posts public.
class MainPage {
public:
    explicit MainPage(Context& context) : context_(context) {}

    void build();

private:
    struct Prompt {
        std::string title;
        std::string desc;
        std::string confirm;
        std::string cancel;
        std::function<void()> onConfirm;
    };

    bool isGuideSetSchool() const;
    void guideToSetSchool();
    void guideToMakePublic();
    void setupSubViews(const Prompt& prompt);
    void openSchoolSearch();
    void agreeToMakePublic();

    Context& context_;
};

}  // namespace kovira::prompts::schoolpublishguidealert
