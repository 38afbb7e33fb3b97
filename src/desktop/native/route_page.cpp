/*
 * Builds a plain page in place of a native one. actionFor() picks at most one action from the
 * route, and build() lays out the page, with a button if there is an action. A tap runs act(),
 * which may ask the server first, and then announceAndClose() posts the events and closes the
 * page.
 */
#include "desktop/native/route_page.h"

#include <optional>
#include <utility>
#include <vector>

#include "desktop/native/stand_in.h"
#include "host/native/palette.h"
#include "host/shell/context.h"
#include "host/shell/http_client.h"
#include "host/shell/shell.h"
#include "host/value/text.h"
#include "host/view/label.h"
#include "host/view/stack.h"

namespace kovira::desktop {
namespace {

constexpr double SIDE_MARGIN = 20;

/// Something that the user can do on a native page, and that the pages hear of.
struct Action {
    bool isOffered = false;
    // The views own no text, so they must refer to literals: the action is kept for as long as the
    // page.
    std::string_view title;
    /// Where the sample server is told first, if the pages answer the events by asking it again.
    std::string_view samplePath;
    // Posted in this order, each with the same payload.
    std::vector<std::string_view> events;
    Map payload;
};

bool viewsOwnPost(const Route& route) {
    return route.pageName == "KVPersonalFeed" && route.param.text("relation") == "self";
}

// The conditions exclude each other, so the order of the entries does not matter. The payload
// renames the route's parameter: MemoryVideoPlay with memory_id 7 announces memoryId 7.
std::optional<Action> actionFor(const Route& route) {
    const std::string& pageName = route.pageName;
    const Map& param = route.param;
    const Action actions[] = {
        {.isOffered = pageName == "MemoryVideoCreate",
         .title = "完成并发布",
         .samplePath = "/sample/memory/create",
         .events = {"CREAT_MEMORY_SUC", "PUBLISH_SUCCESS_MEMORY"}},
        {.isOffered = pageName == "MemoryVideoPlay",
         .title = "删除回忆",
         .samplePath = "/sample/memory/delete",
         .events = {"DELETE_MEMORY"},
         .payload = {{"memoryId", param.text("memory_id")}}},
        {.isOffered = viewsOwnPost(route),
         .title = "删除这条Kovira",
         .events = {"DELETE_FEED"},
         .payload = {{"id", param.text("feedId")}}},
    };
    for (const Action& action : actions) {
        if (action.isOffered) return action;
    }
    return std::nullopt;
}

View parameterCard(const Map& param) {
    VStack card;
    for (const auto& [key, value] : param) {
        card.add(
            VStack{Label(key).font(12).color(palette::ACCENT), Label(value.toText()).font(15).lines(4)}.spacing(3));
    }
    // Without parameters the padding and background would still show as an empty box, so the whole
    // card goes.
    return card.spacing(14)
        .width(MatchParent)
        .marginTop(24)
        .padding(16, 16, 16, 16)
        .radius(14)
        .background(WHITE.withAlpha(0.07))
        .gone(param.empty());
}

Label accentButton() {
    return Label().font(17).bold().color(BLACK).align(Center).round().background(palette::ACCENT).size(MatchParent, 52);
}

/// The post viewer leads on to the choice of who can see one of the user's own posts.
View audienceButton(Context& context, const Route& route) {
    // The id is encoded because it goes into a query, where an & inside it would start another
    // parameter.
    const Route picker{Route::BUNDLE_PAGE,
                       {{"url", "/VisiblePermissionList/v-/1.x/sources/indexNuv?feedId=" +
                                    percentEncode(route.param.text("feedId"))}}};
    // The picker is captured by value, as the tap comes after this function has returned. The
    // context is captured by reference and must still exist then.
    return accentButton().text("谁可以看").marginTop(24).gone(!viewsOwnPost(route)).onTap([&context, picker] {
        context.navigator().openAndClose(picker);
    });
}

// The tap handlers and the server's answer hold a pointer to this object, so it must live for as
// long as they can run.
class RoutePage : public StandIn {
public:
    RoutePage(Context& context, StandIns& app, Route route) : StandIn(app, context), route_(std::move(route)) {}

    void build();

private:
    void act();
    void announceAndClose();

    Route route_;
    // Initialized from route_, so it must stay declared after it.
    std::optional<Action> action_ = actionFor(route_);
    Label button_ = accentButton();
};

void RoutePage::build() {
    const Label back = Label("返回").font(17).color(palette::ACCENT).height(48).padding(0, 24, 0, 0).onTap([this] {
        context().navigator().close();
    });
    const Insets safeArea = context().window().safeArea();
    // The box around the parameters takes the height that is left and clips, so a long list is cut
    // off instead of pushing the action button out.
    VStack page{back, Label(route_.pageName).font(24).bold().lines(2).marginTop(12),
                Label("此页面由原生应用提供").font(14).color(palette::SECONDARY_TEXT).marginTop(6),
                audienceButton(context(), route_),
                VStack{parameterCard(route_.param)}.width(MatchParent).weight(1).clips()};
    if (action_) {
        button_.text(action_->title).onTap([this] { act(); });
        // The page has no bottom padding of its own, so the button carries the safe area: an inset
        // of 34 gives a margin of 50.
        page.add(button_.margins(16, 0, safeArea.bottom + 16, 0));
    }
    context().window().add(page.fillParent().padding(safeArea.top, SIDE_MARGIN, 0, SIDE_MARGIN));
}

void RoutePage::act() {
    // Disabled first, so that a second tap during the request cannot post the events twice. It
    // stays disabled, as the page closes afterwards.
    button_.enabled(false);
    if (action_->samplePath.empty()) return announceAndClose();
    // Any other server refuses the path, and the pages should hear the events all the same.
    HttpClient(context()).post(action_->samplePath, route_.param, [this](const HttpResult&) { announceAndClose(); });
}

void RoutePage::announceAndClose() {
    for (const std::string_view event : action_->events) {
        announce(event, action_->payload);
    }
    // Closing comes last, because the loop still reads the action that belongs to this page.
    context().navigator().close();
}

}  // namespace

void presentRoutePage(StandIns& app, const Route& route) {
    // Any other value, or none, gives an ordinary page. The builder below captures by reference
    // and so has to run before this function returns; the page keeps its own copy of the route.
    const bool isSheet = route.param.text("showType") == "present";
    app.shell().present(route.pageName, isSheet ? Presentation::sheet() : Presentation::page(),
                        [&](Context& context) { context.make<RoutePage>(app, route).build(); });
}

}  // namespace kovira::desktop
