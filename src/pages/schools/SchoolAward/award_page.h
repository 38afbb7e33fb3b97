#pragma once

#include "pages/common/kit.h"

namespace kovira::schools::schoolaward {

/// Announces an award to the user's school. Its texts, and where its button leads, are the opener's.
class AwardPage {
public:
    explicit AwardPage(Context& context) : context_(context) {}

    void onCreate(const Map& data);

private:
    View newBtnView(const Map& data);

    Context& context_;
    Map data_;
    List topContainer_;
};

}  // namespace kovira::schools::schoolaward
