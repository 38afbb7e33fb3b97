#pragma once

#include "pages/activities/contributepage/common.h"

namespace kovira::activities::contributepage {

inline constexpr int GRID_COLUMNS = 3;
/// How much narrower than the screen the grid is.
inline constexpr double GRID_INSET = 20;

/// Why the post cannot be entered; empty if it can.
std::string banReason(const Map& post);

/// The camera tile, with which the grid begins.
class ShotCell : public Row {
public:
    explicit ShotCell(Context& context) : context_(context) {}

    void build(Cell cell);

private:
    Context& context_;
};

/// One of the user's posts: framed if it is the chosen one, and darkened if it cannot be entered.
class PicCell : public Row {
public:
    explicit PicCell(Context& context) : context_(context) {}

    void build(Cell cell);
    void fillData(const Map& item);

private:
    Context& context_;
    Image pic_ = Image().background(FILL);
    View overlay_ = View().background(BLACK.withAlpha(0.7));
    View select_ = View().border(CHOSEN_BORDER, ACCENT);
};

}  // namespace kovira::activities::contributepage
