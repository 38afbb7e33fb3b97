#pragma once

#include "pages/activities/contributepage/common.h"
#include "pages/common/app_images.h"
#include "pages/common/tick_row.h"

namespace kovira::activities::contributepage {

/// The frame of the contest's guides: a title, a subtitle, a tick box, and slots for a guide's content and buttons.
class ActivityDialogGroup {
public:
    explicit ActivityDialogGroup(Context& context);

    /// On a tall iPhone the panel is a sheet at the bottom. Anywhere else it fills the window.
    bool isSheet() const;
    /// How tall a view in the middle of the content slot can be before it covers the subtitle.
    double freeHeight() const;

    // Each adds its part to the panel, over those before it.
    ActivityDialogGroup& title(std::string_view text);
    ActivityDialogGroup& subTitle(std::string_view text);
    ActivityDialogGroup& selectText(std::string_view text);
    ActivityDialogGroup& contentView(const View& view);
    ActivityDialogGroup& bottomView(const View& view);
    /// A block of the content that scrolls. A drag that begins in it while it is scrolled on from its top moves it
    /// back, and leaves the sheet open.
    ActivityDialogGroup& scrollingContent(const List& block);
    View build();

    /// Reports a button's tap. `result` runs if the report went through and the page is still open.
    void selectAction(std::string_view type, std::string_view feedId, std::function<void()> result);

private:
    /// The room that the status bar takes at the top of the panel.
    double topInset() const;
    void addHeading(Label label, double top);
    void showIndicator();
    void addGesture();
    void gestureAction(Point begin, Point end);
    bool scrollsBack(Point touched) const;

    Context& context_;
    HttpClient httpClient_{context_};
    Point touchBegin_;
    /// Whether the touch under way can close the sheet.
    bool dragCloses_ = false;
    std::optional<List> scrollingContent_;

    ZStack root_;
    Label checkText_ = Label().font(14).color(TEXT_SECONDARY);
    TickRow checkRow_{checkText_, {.tickedIcon = selectIcon(true), .untickedIcon = selectIcon(false)}};
};

}  // namespace kovira::activities::contributepage
