#pragma once

#include "host/view/text_input.h"
#include "pages/common/kit.h"

namespace kovira::activities::scrapingactivity {

/// The first row of the prize grid: the card's title with its random button, and the heading of the prizes.
class HeadCell : public Row {
public:
    explicit HeadCell(Context& context) : context_(context) {}

    /// `onBuilt` is handed the new title field.
    void build(Cell cell, const std::function<void(const TextInput&)>& onBuilt, const std::function<void()>& onRandom);
    const TextInput& field() const { return field_; }

private:
    Context& context_;
    TextInput field_;
};

}  // namespace kovira::activities::scrapingactivity
