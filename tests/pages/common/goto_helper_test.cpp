/*
 * Sends six route strings through gotoPersonalProfile and checks what opens: a source that is not
 * empty survives, an empty or absent one becomes "local", and the empty string, the array and the
 * broken JSON open nothing.
 */
#include "pages/common/goto_helper.h"

#include "support/page_test.h"

namespace kovira {
namespace {

using AvatarRoutes = PageTest;

TEST_F(AvatarRoutes, GetThePagesSourceOnlyWhenTheyHaveNone) {
    Context& context = openBlankPage();
    for (const char* route : {R"({"pageName":"P","param":{"source":"own","id":7}})",
                              R"({"pageName":"P","param":{"source":""}})", R"({"pageName":"P"})", "", "[1]", "{"}) {
        gotoPersonalProfile(context, route, "local");
    }
    settle();

    EXPECT_THAT(opened("P"),
                ElementsAre(Map{{"source", "own"}, {"id", 7}}, Map{{"source", "local"}}, Map{{"source", "local"}}));
    EXPECT_THAT(journal.routes, SizeIs(3));
}

}  // namespace
}  // namespace kovira
