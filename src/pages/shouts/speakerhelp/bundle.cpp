/*
 * Offers two help sheets of the same height to the shell, each entry name leading to a function
 * that has its page built in the context it is handed.
 */
#include "host/shell/bundle.h"

#include "pages/shouts/speakerhelp/help_pages.h"

namespace kovira::shouts::speakerhelp {
namespace {

constexpr double SHEET_HEIGHT = 520;

void main(Context& context) {
    HelpPage::create(context);
}

void newMain(Context& context) {
    UnlockFriendKoviraPage::create(context);
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "speakerhelp",
        .id = 1003495,
        .version = "1.3.0",
        .entries = {{"indexNuv", "锁屏收听帮助", main, Presentation::sheet(SHEET_HEIGHT)},
                    {"newIndexNuv", "解锁Kovira帮助", newMain, Presentation::sheet(SHEET_HEIGHT)}},
    };
}

}  // namespace kovira::shouts::speakerhelp
