/*
 * Lays out paragraphs, reusing earlier layouts for those with a single span without styling of its
 * own. Any other paragraph is set anew at each call.
 */
#include "desktop/paint/typesetter.h"

#include "desktop/paint/prepared_text.h"

namespace kovira::desktop {
namespace {

bool isPlain(const Paragraph& paragraph) {
    if (paragraph.spans.size() != 1) return false;
    const Span& span = paragraph.spans.front();
    return !span.color && !span.size && !span.weight && !span.underline;
}

}  // namespace

std::shared_ptr<const TextLayout> Typesetter::layOut(const Paragraph& paragraph, double maxWidth) {
    if (!isPlain(paragraph)) return std::make_shared<PreparedText>(paragraph, maxWidth);

    const std::string& text = paragraph.spans.front().text;
    // Whatever can change a plain layout must be in the key, or a wrong one is reused. The text
    // colour is not, as it is given when painting.
    const Key key{text,
                  maxWidth,
                  paragraph.font.size,
                  paragraph.font.weight,
                  paragraph.maxLines,
                  paragraph.ellipsis,
                  paragraph.alignment,
                  paragraph.lineSpacing};
    if (const auto* layout = plainTexts_.find(key)) return *layout;

    auto layout = std::make_shared<const PreparedText>(paragraph, maxWidth);
    // The added 1 keeps an empty text from counting as nothing.
    plainTexts_.insert(key, layout, text.size() + 1);
    return layout;
}

}  // namespace kovira::desktop
