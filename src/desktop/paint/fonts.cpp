#include "desktop/paint/fonts.h"

#include <QStringList>
#include <algorithm>

namespace kovira::desktop {

QFont toQt(Font font) {
    static const QStringList FAMILIES{"Noto Sans CJK SC", "Noto Color Emoji"};
    QFont result(FAMILIES);
    result.setPixelSize(std::max(1, qRound(font.size)));
    // The typeface is installed in two weights only.
    result.setBold(font.weight != FontWeight::Regular);
    // Unhinted, a text is as wide at every scale.
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(QFont::NoSubpixelAntialias);
    return result;
}

}  // namespace kovira::desktop
