#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/list/list.h"
#include "host/shell/bundle.h"
#include "host/shell/context.h"

namespace kovira::app {

/// Stands in for the native app's home page: every entry, grouped by subsystem.
class HomeMenu {
public:
    /// Is given "<bundle folder>/<entry module>".
    using Opener = std::function<void(const std::string& entry)>;

    HomeMenu(Context& context, const std::vector<Bundle>& bundles, Opener open);

private:
    struct Item {
        std::string title;
        std::string entry;
    };
    /// A section of the list: its heading, then a row for each item.
    struct Group {
        std::string subsystem;
        std::vector<Item> items;
    };

    static std::vector<Group> groupsOf(const std::vector<Bundle>& bundles);
    List makeList();
    const Group& groupAt(Index index) const;
    const Item& itemAt(Index index) const;
    void select(Index index);

    Context& context_;
    std::vector<Group> groups_;
    Opener open_;
};

}  // namespace kovira::app
