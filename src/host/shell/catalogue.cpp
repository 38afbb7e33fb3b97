/*
 * Turns a bare route name, a "folder/module" pair, a route or an entry URL into a Destination.
 * Whichever way a request comes in, it ends in findEntry(), which matches folder and module
 * against the bundles given at construction. resolve() then lets the route's parameters adjust the
 * entry's presentation, while find() leaves that as declared and hands out no input. Something
 * that cannot be found gives nullopt.
 */
#include "host/shell/catalogue.h"

#include <algorithm>
#include <utility>

#include "host/shell/entry_url.h"
#include "host/value/json.h"

namespace kovira {
namespace {

constexpr std::string_view MODULE_SUFFIX = "Nuv";

// Takes off one suffix at most. findEntry() puts both sides of its comparison through this, so
// "Home" and "HomeNuv" find each other.
std::string_view stem(std::string_view module) {
    if (module.ends_with(MODULE_SUFFIX)) module.remove_suffix(MODULE_SUFFIX.size());
    return module;
}

bool answersTo(const Bundle& bundle, std::string_view folder) {
    return bundle.folder == folder || std::ranges::find(bundle.aliases, folder) != bundle.aliases.end();
}

/// Routes give their numbers as numbers or as texts.
std::optional<double> numberIn(const Map& param, std::string_view key) {
    return parseJson(param.get(key).toText()).asNumber();
}

Presentation presentationFor(const Map& param, const Presentation& usual) {
    // A route can turn another kind of page into a sheet, but a dialog stays a dialog whatever the
    // route asks.
    if (param.text("showType") != "present" || usual.kind == Presentation::Kind::Dialog) return usual;

    const double height = numberIn(param, "pHeight").value_or(0);
    // A height that is missing, unreadable, zero or negative falls back to the entry's usual one.
    Presentation sheet = Presentation::sheet(height > 0 ? height : usual.height);
    const std::optional<double> indicator = numberIn(param, "pIndicator");
    // 0 hides the indicator, another number shows it, and no number keeps what is usual for the
    // entry.
    sheet.hasIndicator = indicator ? *indicator != 0 : usual.hasIndicator;
    return sheet;
}

}  // namespace

Catalogue::Catalogue(std::vector<Bundle> bundles) : bundles_(std::move(bundles)) {}

std::optional<Destination> Catalogue::find(std::string_view target) const {
    const std::size_t slash = target.find('/');
    // The first slash divides: "shop/a/b" asks folder "shop" for the module "a/b".
    if (slash != std::string_view::npos)
        return findEntry(target.substr(0, slash), target.substr(slash + 1), Reach::Any);

    std::optional<Destination> destination = resolveName({std::string(target)});
    // resolveName() has built an input from the empty parameters, and it is dropped here because a
    // lookup by name promises none.
    if (destination) destination->input = {};
    return destination;
}

std::optional<Destination> Catalogue::resolve(const Route& route) const {
    auto destination = route.pageName == Route::BUNDLE_PAGE ? resolveUrl(route.param) : resolveName(route);
    if (destination) destination->presentation = presentationFor(route.param, destination->presentation);
    return destination;
}

std::optional<Destination> Catalogue::findEntry(std::string_view folder, std::string_view module, Reach reach) const {
    // A bundle may be declared in several pieces, and an alias in one of them stands for all.
    for (const Bundle& named : bundles_) {
        if (!answersTo(named, folder)) continue;
        // The second pass goes by the real folder of the bundle just matched, so a piece that
        // lacks the alias is searched too. The first piece with a fitting entry wins.
        for (const Bundle& bundle : bundles_) {
            if (bundle.folder != named.folder) continue;
            const auto entry = std::ranges::find_if(bundle.entries, [&](const Entry& candidate) {
                return stem(candidate.module) == stem(module) && (candidate.hasUrl || reach == Reach::Any);
            });
            if (entry == bundle.entries.end()) continue;
            // The name is made of the declared folder and module, not of the alias or stem that
            // was asked for, and the id is that of the piece holding the entry.
            return Destination{bundle.folder + "/" + entry->module, entry->main, entry->presentation, {}, bundle.id};
        }
    }
    return std::nullopt;
}

std::optional<Destination> Catalogue::resolveName(const Route& route) const {
    for (const Bundle& bundle : bundles_) {
        const auto named = std::ranges::find(bundle.routes, route.pageName, &NamedRoute::name);
        // The first bundle that declares the route decides. If its module has no entry the result
        // is nothing, and later bundles are not tried.
        if (named == bundle.routes.end()) continue;
        std::optional<Destination> destination = findEntry(bundle.folder, named->module, Reach::Any);
        if (destination) destination->input = named->input(route.param.clone());
        return destination;
    }
    return std::nullopt;
}

std::optional<Destination> Catalogue::resolveUrl(const Map& param) const {
    EntryUrl url = EntryUrl::parse(param.text("url"));
    // Only entries with `hasUrl` can be reached this way, though the same entry may still be found
    // by name.
    std::optional<Destination> destination = findEntry(url.folder, url.module, Reach::ByUrl);
    if (!destination) return std::nullopt;

    const PageInput input = PageInput::fromRoute(param);
    destination->input = {url.query.putAll(input.urlParams), input.extraInitMap};
    return destination;
}

}  // namespace kovira
