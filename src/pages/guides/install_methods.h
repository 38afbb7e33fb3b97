#pragma once

#include <optional>
#include <string_view>

#include "runtime/nuv/collections/nuv_list.h"

namespace kovira::guides {

/// One way to put the widget on the home screen.
struct TypeData {
    /// What the step page gets as its `type`.
    std::string_view key;
    std::string_view title;
    /// The whole path, its stages joined by ">".
    std::string_view explain;
};

using TypeDataList = nuv::NuvList<TypeData>;

// The methods of each family of phones.

TypeDataList getIOSDataList();
TypeDataList getVivoDataList();
TypeDataList getOppoDataList();
TypeDataList getMiuiDataList();
TypeDataList getHuaWeiDataList();
TypeDataList getRealMeDataList();
TypeDataList getAndroidNormalDataList();

/// The method with exactly this key, of whichever family.
std::optional<TypeData> findMethod(std::string_view key);

}  // namespace kovira::guides
