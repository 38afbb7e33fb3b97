#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/view/color.h"
#include "host/view/geometry.h"

namespace kovira {

enum class FontWeight { Regular, Medium, Bold };

struct Font {
    double size = 15;
    FontWeight weight = FontWeight::Regular;

    bool operator==(const Font&) const = default;
};

enum class Ellipsis { Tail, Middle, None };

/// A stretch of rich text. What it leaves unset is the label's.
struct Span {
    std::string text;
    std::optional<Color> color;
    std::optional<double> size;
    std::optional<FontWeight> weight;
    bool underline = false;
    std::function<void()> onTap;
};

/// A text with all that decides its shape.
struct Paragraph {
    std::vector<Span> spans;
    Font font;
    /// 0 for as many as it takes.
    int maxLines = 1;
    Ellipsis ellipsis = Ellipsis::Tail;
    Gravity alignment = Left;
    double lineSpacing = 0;
};

}  // namespace kovira
