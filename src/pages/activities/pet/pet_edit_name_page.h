#pragma once

#include "pages/common/kit.h"

namespace kovira::activities::pet {

/// Gives the pet its name.
class PetEditNamePage {
public:
    explicit PetEditNamePage(Context& context) : context_(context) {}

    void build();

private:
    void updateDone(const std::string& name);

    Context& context_;
    HttpClient httpClient_{context_};
};

}  // namespace kovira::activities::pet
