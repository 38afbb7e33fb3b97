#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "desktop/paint/lru_cache.h"
#include "host/view/text_engine.h"

namespace kovira::desktop {

/// Sets text with Qt. Its layouts are `PreparedText`s; those of plain texts are shared, since rows repeat them.
class Typesetter final : public TextEngine {
public:
    std::shared_ptr<const TextLayout> layOut(const Paragraph& paragraph, double maxWidth) override;

private:
    using Key = std::tuple<std::string, double, double, FontWeight, int, Ellipsis, Gravity, double>;

    static constexpr std::size_t CACHED_BYTES_OF_TEXT = 16UL << 10;

    LruCache<Key, std::shared_ptr<const TextLayout>> plainTexts_{CACHED_BYTES_OF_TEXT};
};

}  // namespace kovira::desktop
