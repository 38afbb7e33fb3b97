#pragma once

#include "pages/common/avatar_picker/permission_complete_button.h"
#include "pages/common/avatar_picker/picker_row.h"
#include "pages/common/kit.h"

namespace kovira {

/// The whole screen of a picker: a title, a grid of avatars, and a button. On iOS, pulling the grid down closes it.
///
/// The page keeps one as a member and calls `build`. The rows, what a tap does to them and the button's state are the
/// page's: it calls `resetListView` when it has new rows, and `reloadRow` or `reloadData` when a selection changed.
class AvatarPicker {
public:
    struct Options {
        std::string title;
        /// The `type` of a person's row.
        std::string userType = PERMISSION_USER;
        /// The `type` of the row that stands alone when there is nobody to pick.
        std::string noDataType = PERMISSION_NO_DATA;
        /// Seconds between the first reload and the grid's showing.
        double revealDelay = 0;
        std::function<void(int row)> onSelect;
        std::function<void()> onComplete;
        /// Whether the page lays the dark ground itself, rather than showing its window's.
        bool hasGround = false;
    };

    explicit AvatarPicker(Context& context) : context_(context) {}
    AvatarPicker(const AvatarPicker&) = delete;
    AvatarPicker& operator=(const AvatarPicker&) = delete;

    /// Fills the window. The grid stays hidden until the first `resetListView`.
    void build(Options options);
    void setTitle(std::string_view title) { titleLabel_.text(title); }
    PermissionCompleteButton& completeButton() { return completeButton_; }

    /// Lays the grid out for these rows, which stay shared with the page, and shows them a moment later.
    void resetListView(const Array& rows);
    void reloadData() { listView_.reload(); }
    void reloadRow(int row) { listView_.reloadRow(row); }
    /// Whether the no-data row shows.
    bool isEmpty() const { return isNoData(1); }

private:
    void initListAdapter();
    void updateListViewContentInset();
    void layOutGrid(int columns, double itemSpacing, double sideMargin, double topMargin);
    void showListView();
    bool isNoData(int row) const { return rows_.map(row).text("type") == options_.noDataType; }

    Context& context_;
    Options options_;
    Array rows_;
    /// A server may give a long one, which wraps.
    Label titleLabel_ = Label().font(16).bold().align(Center).lines(0);
    List listView_;
    PermissionCompleteButton completeButton_;
};

}  // namespace kovira
