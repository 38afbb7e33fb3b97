#pragma once

#include "host/value/value.h"

namespace kovira::album::feedminilistpage {

/// The cards of the memory strip: the create card, while it is offered, and then the memories. The album page writes
/// it and the strip reads it, both through `Context::instance`.
class MemoryDataModel {
public:
    /// Takes a reply of the memory index.
    void update(const Map& data) {
        data_ = data;
        hasCreateCard_ = data.number("addSwtich", 1) > 0;
    }
    /// For when the server cannot say. The memories stay.
    void offerCreateCard() { hasCreateCard_ = true; }

    int cardCount() const { return createCards() + data_.array("list").size(); }
    bool isCreateCard(int row) const { return row <= createCards(); }
    Map memoryAt(int row) const { return data_.array("list").map(row - createCards()); }
    /// Whether the server has memories beyond these.
    bool hasMore() const { return data_.number("more") != 0; }
    /// Those with whom a new memory can be made.
    Array friends() const { return data_.array("friends"); }

private:
    int createCards() const { return hasCreateCard_ ? 1 : 0; }

    Map data_;
    bool hasCreateCard_ = false;
};

}  // namespace kovira::album::feedminilistpage
