#include "host/shell/bundle.h"

#include "pages/friends/friendupgrade/active_success_page.h"
#include "pages/friends/friendupgrade/qualify_page.h"

namespace kovira::friends::friendupgrade {
namespace {

void main(Context& context) {
    context.make<QualifyPage>(context.window().extraInitMap()).onCreate();
}

void mainActiveSuccess(Context& context) {
    context.make<ActiveSuccessPage>().build();
}

PageInput activeSuccessInput(const Map& param) {
    return {.extraInitMap = {{"data", param.get("extraInitMapStr")}, {"fromFriend", param.get("fromFriend")}}};
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "friendupgrade",
        .id = 1003673,
        .version = "1.1.0",
        .entries = {{"QualifyIndexNuv", "朋友位升级资格", main, Presentation::sheet(QualifyDialog::HEIGHT)},
                    {"ActiveSuccessIndexNuv", "朋友位升级成功", mainActiveSuccess,
                     Presentation::sheet(ActiveSuccessPage::HEIGHT)}},
        .routes = {{"ACTIVE_SUCCESS_GOTO", "ActiveSuccessIndexNuv", activeSuccessInput}},
    };
}

}  // namespace kovira::friends::friendupgrade
