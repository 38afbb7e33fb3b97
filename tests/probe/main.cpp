// The kovira program with a few pages that show what reaches them, in place of the app's.

#include <stdexcept>

#include "app/program.h"
#include "host/list/list.h"
#include "host/native/kv_app_config.h"
#include "host/native/kv_base_utility.h"
#include "host/native/kv_toast.h"
#include "host/native/native.h"
#include "host/shell/context.h"
#include "host/value/json.h"
#include "host/view/label.h"
#include "host/view/text_input.h"

namespace kovira {
namespace {

// The hidden entry and the friendlist entry both run this, so the same facts can be compared by
// the way the page was reached.
void showFacts(Context& context) {
    const Addresses& addresses = context.addresses();
    const Map facts{
        {"urlParams", context.window().urlParams()},
        {"extraInitMap", context.window().extraInitMap()},
        {"isIOS", context.isIOS()},
        {"width", context.device().screenWidth(0)},
        {"apiHost", addresses.apiHost},
        {"imageHost", addresses.imageHost},
        {"pageHost", addresses.pageHost},
        {"brand", context.utility().getBrand()},
        {"group82", context.native().appConfig().getAppConfigWithMark(82)},
        {"user", context.utility().userProfileMap().map("userinfo").get("name")},
    };
    context.window().add(Label(toJson(facts)).lines(0));
}

// Each way out of the page carries its own number, 1 in the event, 2 in the track call and 3 in
// the page it opens, so a value seen outside tells which call sent it.
void tellTheWorld(Context& context) {
    context.toast().show("done");
    context.events().post("PING", Map{{"n", 1}});
    context.track("told", {{"n", 2}});
    context.navigator().open({"SingleChatPage", {{"n", 3}}});
}

void showControls(Context& context) {
    // The handlers copy this lambda, but each copy still refers to the one context, which has to
    // outlive the controls.
    const auto toast = [&context](const std::string& text) { context.toast().show(text); };
    TextInput field;
    // The handler reads its own copy of the field, taken before the field goes into the stack, so
    // it relies on copies of a TextInput sharing their text.
    field.size(MatchParent, 40).onReturn([=] { toast("sent " + field.text()); });
    // The inner callback of `later` copies toast as well, since it runs after the tap handler has
    // returned. `raise` lets its exception leave the handler.
    context.window().add(VStack{
        Label("tell").onTap([&context] { tellTheWorld(context); }),
        Label("a:b c").onLongPress([=] { toast("held"); }),
        Label("later").onTap([=, &context] { context.after(60, [=] { toast("due"); }); }),
        Label("load").onTap([&context] { context.toast().showLoading(); }),
        Label("sign out").onTap([&context] { context.utility().logoutAction(); }),
        Label("raise").onTap([] { throw std::runtime_error("out of order"); }),
        field,
    }
                             .fillParent()
                             .marginTop(60));
}

class NumberCell : public Row {
public:
    // The label goes into the cell here; fillData() changes just its text, so a cell can be filled
    // again for another row.
    void init(Cell cell) { cell.add(label_.height(100)); }
    void fillData(int row) { label_.text("row " + std::to_string(row)); }

private:
    Label label_;
};

void showRows(Context& context) {
    context.window().add(List()
                             .fillParent()
                             .rowCount([] { return 50; })
                             .cell<NumberCell>("row", [](NumberCell& cell, int row) { cell.fillData(row); })
                             .onScroll([&context](double offset) {
                                 // An offset of -80 leaves the page open, -81 closes it.
                                 if (offset < -80) context.navigator().close();
                             }));
}

void showLaunch(Context& context) {
    context.window().add(
        Label("enter").gravity(Center).onTap([&context] { context.navigator().open({"KVHomeMainPage"}); }));
}

// A route's value is the module of an entry in the same bundle, as `hidden` is for Hidden, so the
// two have to be renamed together. The designators must keep the order in which Bundle declares
// its members.
std::vector<Bundle> bundles() {
    return {
        {.folder = "probe",
         .entries = {{"controlsNuv", "Controls", showControls},
                     {"rowsNuv", "Rows", showRows, Presentation::sheet(500)},
                     {.module = "hidden", .title = "Hidden", .main = showFacts, .hasUrl = false}},
         .routes = {{"Hidden", "hidden"}},
         .subsystem = "friends"},
        // The sample data has an input for the entry of this name.
        {.folder = "friendlist",
         .entries = {{"indexNuv", "Facts", showFacts}},
         .routes = {{"Facts", "indexNuv"}},
         .subsystem = "friends"},
        {.folder = "Login", .entries = {{"guideIndexNuv", "Launch", showLaunch}}, .subsystem = "signin"},
    };
}

}  // namespace
}  // namespace kovira

int main(int argc, char** argv) {
    // The qualified name reaches bundles() although it is in an unnamed namespace, because both
    // are in one source file.
    return static_cast<int>(kovira::app::run(argc, argv, kovira::bundles()));
}
