#pragma once

#include "pages/common/kit.h"

namespace kovira::activities::props {

/// Stands for a result that has not been rendered yet.
inline constexpr const char* MERGE_PLACEHOLDER_IMG = "/s1/u/ehbehgfg/1698739487914-ic_loading_merge.png";

/// Of titles and buttons.
inline constexpr Font HEADING{16, FontWeight::Bold};
inline constexpr double BUTTON_HEIGHT = 60;
/// From a screen's last button down to the home indicator.
inline constexpr double BUTTON_GAP = 20;

/// A screen's title, with the room above it.
Label newTitleView(std::string_view text);
/// Says why a screen has nothing to show.
Label newDescription(std::string_view text);
/// A description that keeps every line, however long: it scrolls once the screen has no more room for it, and it is
/// the first to give up room, so that the screen's pictures and buttons stay where they are.
List newScrollingDescription(const Label& description);
/// The small note above a screen's buttons.
Label newBottomText(std::string_view text);
/// The picture of a screen that has nothing to show.
Image newPlaceholder(std::string_view url);
/// The flexible room above such a picture, which keeps a gap below the title when a long description takes the rest.
View newRoomAbovePlaceholder(double weight);

/// A column that fills the window down to the home indicator, and centres its children.
VStack newScreen(Context& context);

/// Below each cell of a grid of friends. On iOS the cells have a fixed height, which includes it.
double friendRowGap(const Context& context);

/// The friend whom a cast is about.
class InfoView : public Styled<InfoView> {
public:
    /// Shows the map's `userAvatar` and `userName`.
    explicit InfoView(const Map& cast);
};

/// One line of what a cast has done. The marks of all lines stand in one column.
class NoticeView : public Styled<NoticeView> {
public:
    enum class Mark { Right, Wrong, None };

    NoticeView(const Context& context, Mark mark, std::string_view text);
};

/// A button across the screen: white, unless it is the screen's main action.
class SingleButton : public Styled<SingleButton> {
public:
    explicit SingleButton(std::string_view text, Color fill = WHITE);

    SingleButton& textColor(Color color);

private:
    explicit SingleButton(const Label& label) : Styled(label), label_(label) {}

    Label label_;
};

}  // namespace kovira::activities::props
