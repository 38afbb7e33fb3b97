#pragma once

#include "host/value/value.h"

namespace kovira::activities::scrapingactivity {

// The maker's grid is an array of maps. The first is empty and stands for the head cell; the others are the server's
// prize rows, with the user's ticks written into them.

inline constexpr int HEAD_ROW = 1;
/// The most prizes that can be ticked, and the most custom prizes that the grid holds.
inline constexpr int MAX_CHECKED = 6;
/// The `type` of a reward that the app itself pays for.
inline constexpr const char* PRIZE_OFFICIAL = "OFFICIAL";

/// The screen's width on a host that does not tell it.
inline constexpr double MAKER_DEFAULT_WIDTH = 800;

inline bool isChecked(const Map& row) {
    return row.text("checked") == "1";
}

inline void setChecked(Map row, bool checked) {
    row.put("checked", checked ? "1" : "0");
}

}  // namespace kovira::activities::scrapingactivity
