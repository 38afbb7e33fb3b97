/*
 * Collects a picture and a nickname to finish the sign-up. The picture is chosen in native code
 * and comes back as an event, which fills the fields that confirm() later reads. From there the
 * profile is either submitted or skipped, and both ways end in regGuide(), which opens the invite
 * step or the main page. A failed submit or skip shows a message and leaves the user here to try
 * again.
 */
#include "pages/signin/Login/register_page.h"

#include "host/native/kv_crop_view_manage.h"
#include "host/native/kv_login_manager.h"
#include "host/native/kv_toast.h"
#include "pages/common/event_names.h"
#include "pages/common/failure_message.h"
#include "pages/common/page_frame.h"
#include "pages/signin/common_view.h"
#include "pages/signin/register_flow.h"

namespace kovira::signin::login {
namespace {

// Used twice: as the limit of the input field and again in confirm(), before anything is sent.
constexpr int MAX_NAME_LENGTH = 15;
constexpr const char* NAME_RULE = "中文、数字、字母组合最多15个字符";
constexpr const char* NAME_PROMPT = "请设置昵称";

/// Whether the guide has all that the invite step shows.
bool isComplete(const Map& guide) {
    // A missing threshold reads as NO_THRESHOLD and so fails the same test as one that is too low.
    return !guide.text("titleImg").empty() && guide.number("skipThreshold", NO_THRESHOLD) > NO_THRESHOLD &&
           !guide.text("completeContent").empty() && !guide.array("lists").empty();
}

}  // namespace

void RegisterPage::create() {
    PageWindow& window = context_.window();
    // A tap on the content outside the field closes the keyboard.
    window.add(getContentView().onTap([&window] { window.endEditing(); }));
    // The content fills the window, so the button is added after it to lie on top and get its own
    // taps.
    window.add(getConfirmBtn().onTap([this] { confirm(); }));
    avatarView_.onTap([this] { context_.native().cropViewManage().showAvatarMenuFromRegister(); });
    onEvent(context_, USER_AVATAR_UPLOAD_COMPLETE, [this](const Map& upload) { setAvatar(upload); });
    // The back key must not take the user out of a half-finished sign-up.
    window.setBackKeyEnabled(false);
}

View RegisterPage::getContentView() {
    // Short screens get a smaller picture and narrower gaps, which leaves room for the field and
    // the button at the bottom.
    const bool isShort = isShortScreen(context_);
    const double avatarSide = isShort ? 68 : 124;
    const double gap = isShort ? 10 : 30;
    return VStack{Label("上传你的Kovira头像").font(HEADLINE).marginTop(isIPhoneX(context_) ? 110 : 70),
                  avatarView_.size(avatarSide, avatarSide).round().margins(gap, 0, gap, 0), getNameContainerView(),
                  Label(NAME_RULE).font(CAPTION).color(TEXT_FAINT).marginTop(10)}
        .alignChildren(CenterHorizontal)
        .fillParent();
}

View RegisterPage::getNameContainerView() {
    editeTextView_.placeholder(NAME_PROMPT).maxLength(MAX_NAME_LENGTH).returnKey(ReturnKey::Done);
    return ZStack{editeTextView_.font(BUTTON).cursorColor(ACCENT).align(Center).fillParent().marginSides(SIDE_MARGIN)}
        .size(MatchParent, 60)
        .marginSides(SIDE_MARGIN)
        .radius(CORNER_RADIUS)
        .background(FILL);
}

View RegisterPage::getConfirmBtn() {
    return HStack{Image(hostImage("/s1/u/ggicigjjh/register_submit.png")).size(22, 22),
                  Label("完成注册").font(16).bold().color(BLACK)}
        .spacing(6)
        .alignChildren(Center)
        .size(MatchParent, MAIN_BUTTON_HEIGHT)
        .gravity(Bottom)
        .margins(0, SIDE_MARGIN, bottomGap(context_), SIDE_MARGIN)
        .radius(CORNER_RADIUS)
        .background(ACCENT);
}

// The server is sent the file name, while the address serves for display and for the native login
// manager. Both are replaced on each event, even by empty values, and an empty file name counts as
// no picture in confirm().
void RegisterPage::setAvatar(const Map& upload) {
    avatarUrl_ = upload.text("url");
    fileName_ = upload.text("filename");
    if (!avatarUrl_.empty()) avatarView_.url(avatarUrl_);
}

// The length is checked first, for both ways on. With name and picture present the profile is
// submitted. If either is missing, iOS asks for it, the picture before the name, while other
// platforms skip with whatever is there: a name without a picture is sent with an empty "avatar".
void RegisterPage::confirm() {
    const std::string name = editeTextView_.text();
    if (characterCount(name) > MAX_NAME_LENGTH) return context_.toast().show(NAME_RULE);
    if (!name.empty() && !fileName_.empty()) return profileSubmit(name);
    if (!context_.isIOS()) return profileSkip(name);
    context_.toast().show(fileName_.empty() ? "请上传你的Kovira头像" : NAME_PROMPT);
}

void RegisterPage::profileSubmit(const std::string& name) {
    context_.toast().showLoading();
    const Map params{{"avatar", fileName_}, {"name", name}};
    // `name` is captured by value, because the caller's string is gone by the time the reply
    // comes.
    httpClient_.post("ext/kovira/user/update", params, [this, name](const HttpResult& result) {
        if (!result.success) {
            context_.toast().endLoading();
            return showFailure(result);
        }
        // The indicator stays up through the guide request.
        context_.native().loginManager().registerComplete({{"name", name}, {"avatar_url", avatarUrl_}});
        regGuide();
    });
}

// Unlike a submit, this hands the login manager the server's reply as JSON text, not the name and
// picture entered here.
void RegisterPage::profileSkip(const std::string& name) {
    const Map params{{"avatar", fileName_}, {"name", name}};
    httpClient_.post("ext/kovira/user/profileSkip", params, [this](const HttpResult& result) {
        if (!result.success) return showFailure(result);
        context_.native().loginManager().registerCompleteFromSkip(toJson(result.data()));
        regGuide();
    });
}

/// A call without an answer too: its error map holds the host's "网络异常". An empty message is still asked for.
void RegisterPage::showFailure(const HttpResult& result) {
    context_.toast().show(result.error.text("em", NETWORK_FAULT));
}

void RegisterPage::regGuide() {
    // Whatever happened, a call without an answer included, the sign-up goes on: to the invite step or home.
    httpClient_.post(REG_GUIDE_API, {}, [this](const HttpResult& result) {
        // Ends the indicator that profileSubmit() started, before either page opens.
        context_.toast().endLoading();
        // A guide that lacks one of its parts is treated like a failed call, so the invite step
        // never opens half empty.
        if (result.success && isComplete(result.data())) return openShare(result.data());
        openMain(context_);
    });
}

void RegisterPage::openShare(const Map& guide) {
    // The guide travels as JSON text under one key, not as separate route parameters.
    context_.navigator().open({REGISTER_SHARE_ROUTE, {{KEY_SHARE_DATA, toJson(guide)}, {"showType", "push"}}});
}

}  // namespace kovira::signin::login
