/*
 * Plays consent, sign-in and sign-up by changing facts and the profile in the app's store. Both
 * ways to log in run through signIn(), which leads to the sign-up page until completeSignUp() has
 * set Registered, and to the home page from then on.
 */
#include "desktop/native/sign_in_stand_in.h"

#include <utility>

#include "host/shell/context.h"
#include "host/shell/shell.h"
#include "host/value/json.h"

namespace kovira::desktop {
namespace {

// Used both to open the page and to recognize its window by name, so entry and window name must be
// equal.
constexpr const char* SIGN_UP_ENTRY = "Login/RegisterIndexNuv";

}  // namespace

bool SignInStandIn::isAgreePrivacy() {
    return app().is(Fact::PrivacyAgreed);
}

void SignInStandIn::agreePrivacyAgreement() {
    app().set(Fact::PrivacyAgreed);
}

void SignInStandIn::notAgreeAction() {
    record("KVGuideManager.notAgreeAction");
}

void SignInStandIn::gotoLogin(std::function<void(bool, const Map&)> callback) {
    answer("KVGuideManager.gotoLogin", {}, [this, callback = std::move(callback)](bool succeeds) {
        // One-key sign-in is offered only once a sign-up has been completed. Before that, and
        // after a failure, the callback gets false and an empty map.
        const bool isOneKey = succeeds && app().is(Fact::OneKeyOffered);
        callback(isOneKey, isOneKey ? Map{{"phoneNumber", "138****0000"}, {"source", "10086"}} : Map());
    });
}

void SignInStandIn::oneKeyLogin(const Map& /*params*/, std::function<void(bool)> callback) {
    signIn("KVLoginManager.oneKeyLogin", std::move(callback));
}

void SignInStandIn::login(const Map& /*params*/, std::function<void(bool)> callback) {
    signIn("KVLoginManager.login", std::move(callback));
}

void SignInStandIn::registerComplete(const Map& user) {
    record("KVLoginManager.registerComplete", {user});
    Map profile = app().options().fetchProfile();
    // The name and avatar given by the user replace the fetched ones; avatar_url is stored as
    // avatar.
    profile.put("userinfo",
                profile.map("userinfo").put("name", user.text("name")).put("avatar", user.text("avatar_url")));
    completeSignUp(profile);
}

void SignInStandIn::registerCompleteFromSkip(std::string_view dataJson) {
    record("KVLoginManager.registerCompleteFromSkip", {dataJson});
    // Text that does not parse, or that lacks userinfo, falls back to the fetched profile.
    const Map profile = parseMap(dataJson).value_or(Map());
    completeSignUp(profile.has("userinfo") ? profile : app().options().fetchProfile());
}

void SignInStandIn::signIn(std::string_view operation, std::function<void(bool)> callback) {
    answer(operation, {}, [this, callback = std::move(callback)](bool succeeds) {
        // The page hears the result before anything opens. The window is checked after this, so a
        // close made by the callback counts.
        if (callback) callback(succeeds);
        if (!succeeds) return notify("登录失败，请重试");

        // A second sign-in that was under way finds the user led on already.
        Shell& shell = app().shell();
        const Window* top = shell.stack().top();
        if (context().window().isClosed() || (top && top->name() == SIGN_UP_ENTRY)) return;
        if (!app().is(Fact::Registered)) return app().openEntry(SIGN_UP_ENTRY);
        // Stored before the home page opens, so that the pages there find the new profile.
        app().setProfile(app().options().fetchProfile());
        shell.open({StandIns::HOME_ROUTE});
    });
}

void SignInStandIn::completeSignUp(const Map& profile) {
    app().setProfile(profile);
    // From here on signIn() leads home, and gotoLogin() can offer one-key sign-in.
    app().set(Fact::Registered);
    app().set(Fact::OneKeyOffered);
}

}  // namespace kovira::desktop
