#pragma once

#include "host/view/text_engine.h"

namespace kovira {

/// Sets every character in a square of the paragraph's font size, and breaks lines anywhere.
class FixedPitchEngine final : public TextEngine {
public:
    std::shared_ptr<const TextLayout> layOut(const Paragraph& paragraph, double maxWidth) override;

    int layoutCount() const { return layoutCount_; }

private:
    int layoutCount_ = 0;
};

}  // namespace kovira
