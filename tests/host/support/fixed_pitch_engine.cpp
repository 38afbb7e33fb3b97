#include "host/support/fixed_pitch_engine.h"

#include <algorithm>

namespace kovira {
namespace {

bool startsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

class FixedPitchLayout final : public TextLayout {
public:
    FixedPitchLayout(const Paragraph& paragraph, double maxWidth)
        : size_{0, paragraph.font.size}, boxes_(paragraph.spans.size()) {
        const double pitch = paragraph.font.size;
        Point pen;
        int line = 1;
        for (std::size_t span = 0; span < boxes_.size(); ++span) {
            for (const char byte : paragraph.spans[span].text) {
                if (!startsCharacter(byte) || byte == '\r') continue;
                if (byte == '\n' || (pen.x > 0 && pen.x + pitch > maxWidth)) {
                    if (line++ == paragraph.maxLines) return;
                    pen = {0, pen.y + pitch + paragraph.lineSpacing};
                }
                if (byte != '\n') {
                    cover(boxes_[span], {pen.x, pen.y, pitch, pitch});
                    pen.x += pitch;
                }
                size_ = {std::max(size_.width, pen.x), pen.y + pitch};
            }
        }
    }

    Size size() const override { return size_; }
    std::vector<Rect> spanBoxes(std::size_t span) const override { return boxes_.at(span); }

private:
    static void cover(std::vector<Rect>& boxes, const Rect& character) {
        if (boxes.empty() || boxes.back().y != character.y) {
            boxes.push_back(character);
        } else {
            boxes.back().width += character.width;
        }
    }

    Size size_;
    std::vector<std::vector<Rect>> boxes_;
};

}  // namespace

std::shared_ptr<const TextLayout> FixedPitchEngine::layOut(const Paragraph& paragraph, double maxWidth) {
    ++layoutCount_;
    return std::make_shared<FixedPitchLayout>(paragraph, maxWidth);
}

}  // namespace kovira
