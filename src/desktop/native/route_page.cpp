#include "desktop/native/route_page.h"

#include "host/native/palette.h"
#include "host/shell/context.h"
#include "host/shell/shell.h"
#include "host/value/text.h"
#include "host/view/label.h"
#include "host/view/stack.h"

namespace kovira::desktop {
namespace {

constexpr double SIDE_MARGIN = 20;

View parameterCard(const Map& param) {
    VStack card;
    for (const auto& [key, value] : param) {
        card.add(
            VStack{Label(key).font(12).color(palette::ACCENT), Label(value.toText()).font(15).lines(4)}.spacing(3));
    }
    return card.spacing(14)
        .width(MatchParent)
        .marginTop(24)
        .padding(16, 16, 16, 16)
        .radius(14)
        .background(WHITE.withAlpha(0.07))
        .gone(param.empty());
}

/// The post viewer leads on to the choice of who can see one of the user's own posts.
View audienceButton(Context& context, const Route& route) {
    const Route picker{Route::BUNDLE_PAGE,
                       {{"url", "/VisiblePermissionList/v-/1.x/sources/indexNuv?feedId=" +
                                    percentEncode(route.param.text("feedId"))}}};
    return Label("谁可以看")
        .font(17)
        .bold()
        .color(BLACK)
        .align(Center)
        .round()
        .background(palette::ACCENT)
        .size(MatchParent, 52)
        .marginTop(24)
        .gone(route.pageName != "KVPersonalFeed" || route.param.text("relation") != "self")
        .onTap([&context, picker] { context.navigator().openAndClose(picker); });
}

void buildPage(Context& context, const Route& route) {
    const Label back = Label("返回").font(17).color(palette::ACCENT).height(48).padding(0, 24, 0, 0).onTap([&context] {
        context.navigator().close();
    });
    context.window().add(VStack{back, Label(route.pageName).font(24).bold().lines(2).marginTop(12),
                                Label("此页面由原生应用提供").font(14).color(palette::SECONDARY_TEXT).marginTop(6),
                                audienceButton(context, route), parameterCard(route.param)}
                             .fillParent()
                             .padding(context.window().safeArea().top, SIDE_MARGIN, 0, SIDE_MARGIN));
}

}  // namespace

void presentRoutePage(Shell& shell, const Route& route) {
    const bool isSheet = route.param.text("showType") == "present";
    shell.present(route.pageName, isSheet ? Presentation::sheet() : Presentation::page(),
                  [&route](Context& context) { buildPage(context, route); });
}

}  // namespace kovira::desktop
