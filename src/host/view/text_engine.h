#pragma once

#include <cstddef>
#include <memory>

#include "host/view/paragraph.h"

namespace kovira {

/// A paragraph broken into lines, ready to be painted any number of times.
class TextLayout {
public:
    virtual ~TextLayout() = default;

    /// The box around the lines, which are aligned within it. An empty text is one line high.
    virtual Size size() const = 0;
    /// The boxes that a span covers, one for each of its lines. Spans count from 0.
    virtual std::vector<Rect> spanBoxes(std::size_t span) const = 0;
};

class TextEngine {
public:
    virtual ~TextEngine() = default;

    /// `maxWidth` may be infinite. Laying out again at any width from the result's to `maxWidth` changes nothing.
    virtual std::shared_ptr<const TextLayout> layOut(const Paragraph& paragraph, double maxWidth) = 0;
};

}  // namespace kovira
