#pragma once

#include "pages/common/kit.h"

namespace kovira::activities::scrapingactivity {

/// The editor of a custom text prize. It hands the text to the card maker, which has it checked.
class KVCustomTextView {
public:
    explicit KVCustomTextView(Context& context) : context_(context) {}

    void build();

private:
    void trySave(const std::string& text);

    Context& context_;
};

}  // namespace kovira::activities::scrapingactivity
