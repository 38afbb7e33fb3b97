#pragma once

#include "pages/common/kit.h"

namespace kovira::activities::scrapingactivity {

/// What the card maker does beyond ticking: it has custom prizes checked, publishes the card, and opens two sheets.
class MakeUtil {
public:
    explicit MakeUtil(Context& context) : context_(context) {}

    /// The ticked rows, in grid order.
    static Array getSelectMaps(const Array& list);
    /// The ticked rows, as the card is published with them.
    static Array getRequestParam(const Array& list);

    /// Has the server check a custom prize. If it passes, inserts it into the list and calls back.
    void tryInsert(const Map& request, const Array& list, const std::function<void()>& insertInvoke);
    /// If the server takes the card, its share route replaces the page.
    void publish(const Map& request);

    Route getEditTextGoto() const;
    Route getRedWalletDialogGoto() const;

private:
    static void tryInsertToFive(const Map& newRow, Array list);
    std::string entryUrl(std::string_view module) const;

    Context& context_;
    HttpClient httpClient_{context_};
};

}  // namespace kovira::activities::scrapingactivity
