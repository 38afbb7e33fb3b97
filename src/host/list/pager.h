#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/list/row.h"

namespace kovira {

/// Pages side by side, each as large as the pager, made when first needed and reused like a list's cells. They count
/// from 1.
class Pager : public Styled<Pager> {
public:
    Pager();

    Pager& pageCount(std::function<int()> count);
    Pager& reuseId(std::function<std::string(int page)> id);
    /// As `List::cell`.
    template <std::derived_from<Row> R, class Fill, class... Arguments>
    Pager& cell(std::string_view id, Fill fill, Arguments... arguments) {
        return addKind(id, CellKind::of<R>(std::move(fill), std::move(arguments)...));
    }

    Pager& swipes(bool value);
    Pager& loops(bool value);
    /// Moves on by itself every so many seconds; 0 stops that.
    Pager& autoAdvance(double seconds);
    /// Told of each move to another page, whether the user, the clock or the code made it.
    Pager& onPageSelected(std::function<void(int page)> handler);

    void reload();
    void scrollToPage(int page, bool animated);
    int currentPage() const;

private:
    Pager& addKind(std::string_view id, CellKind kind);
};

}  // namespace kovira
