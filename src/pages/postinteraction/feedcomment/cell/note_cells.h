#pragma once

#include "pages/common/kit.h"

namespace kovira::postinteraction::feedcomment {

inline constexpr double CELL_TIP_HEIGHT = 80;
inline constexpr double CELL_EMPTY_HEIGHT = 269;

/// The server's line under the newest comment.
class DesCell : public Row {
public:
    void build(Cell cell);
    void fillData(const Map& data) { text_.text(data.text("des")); }

private:
    Label text_;
};

/// The server's line under the newest like.
class TipsCell : public Row {
public:
    explicit TipsCell(Context& context) : context_(context) {}

    void init(Cell cell);
    void fillData(std::string_view text) { tipsView_.text(text); }

private:
    Context& context_;
    Label tipsView_;
};

/// The only row of a list that has nothing to show.
class EmptyCell : public Row {
public:
    explicit EmptyCell(Context& context) : context_(context) {}

    void build(Cell cell);
    void fillData(std::string_view text) { descView_.text(text); }

private:
    Context& context_;
    Label descView_;
};

}  // namespace kovira::postinteraction::feedcomment
