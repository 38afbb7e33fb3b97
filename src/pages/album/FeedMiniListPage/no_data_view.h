#pragma once

#include "pages/common/kit.h"

namespace kovira::album::feedminilistpage {

/// What a list without entries shows: an icon, what is missing, and what to do about it.
inline View noDataView(std::string_view iconUrl, std::string_view title, std::string_view advice) {
    return VStack{Image(iconUrl).size(50, 50), Label(title).font(16).color(WHITE.withAlpha(0.8)).margins(10, 0, 5, 0),
                  Label(advice).font(14).color(TEXT_FAINT)}
        .alignChildren(CenterHorizontal);
}

}  // namespace kovira::album::feedminilistpage
