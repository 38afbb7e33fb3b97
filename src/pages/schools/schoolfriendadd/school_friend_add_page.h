#pragma once

#include "pages/common/kit.h"

namespace kovira::schools::schoolfriendadd {

/// Promises more friend slots for filling in the school. The opener may replace its texts.
class SchoolFriendAddPage {
public:
    static constexpr double HEIGHT = 500;

    explicit SchoolFriendAddPage(Context& context) : context_(context) {}

    void build();

private:
    View promise() const;
    View buttons();
    void gotoPagePage();

    Context& context_;
    Map data_ = context_.window().extraInitMap();
};

}  // namespace kovira::schools::schoolfriendadd
