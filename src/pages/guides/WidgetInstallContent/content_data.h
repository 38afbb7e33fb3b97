#pragma once

#include <string>
#include <string_view>

#include "host/shell/device.h"
#include "runtime/nuv/collections/nuv_list.h"

namespace kovira::guides::widgetinstallcontent {

/// A row of a step table: the method's path, or a numbered step.
struct ContentData {
    std::string title;
    /// The step's screenshot. The path has none.
    std::string imageUrl;
};

using ContentDataList = nuv::NuvList<ContentData>;

/// A method's path, then its steps. The platform decides before the key does: an iPhone always gets its own steps.
ContentDataList getDataList(Platform platform, std::string_view type);

/// A method's title. Here the key decides first, and the platform only for a key that no method has.
std::string_view getTitle(Platform platform, std::string_view type);

}  // namespace kovira::guides::widgetinstallcontent
