#include "pages/schools/schoolSearch/search_school_page.h"

#include <utility>

#include "host/native/kv_alert.h"
#include "host/native/preferences.h"
#include "pages/common/event_names.h"
#include "pages/common/failure_message.h"
#include "pages/common/title_bar.h"
#include "pages/common/toast.h"
#include "pages/schools/routes.h"

namespace kovira::schools::schoolsearch {
namespace {

constexpr const char* CHECK_CAN_SAVE_URL = "/ext/kovira/user/updateCheck";
constexpr const char* UPDATE_SCHOOL_URL = "/ext/kovira/user/updateV2";
constexpr const char* SEARCH_SCHOOL_URL = "/ext2/kovira/school/search";

constexpr const char* KEY_USE_ID = "key_use_id";
constexpr const char* TYPE_SCHOOL = "type_school";
constexpr const char* TYPE_NOTICE = "type_notice";

/// Saved in place of an id, it removes the user's school.
constexpr const char* EMPTY_SCHOOL = "empty";

constexpr const char* SEARCH_AGAIN = "发生错误，请重新搜索";
constexpr const char* SAVE_WARNING = "学校信息仅能填写一次，保存后将不能修改，请慎重保存";
constexpr const char* SAVE_REFUSAL = "学校信息仅能填写一次，如需修改请等待后续功能更新";

/// The server's route to the schoolmate picker, which opens the prompt in its turn. The prompt goes only into
/// parameters given as an object: a route whose parameters are JSON text, or that has none, is opened as it came.
Route friendUpdateRoute(std::string_view text, const Map& prompt) {
    Route route = Route::parse(text);
    const bool hasParamObject = parseMap(text).value_or(Map()).get("param").asMap().has_value();
    if (hasParamObject && !prompt.empty()) route.param.put("extraInitMap", prompt);
    return route;
}

}  // namespace

std::optional<SearchSchoolPage::School> SearchSchoolPage::School::of(const std::string& name, const Value& id) {
    if (name.empty() || id.toText().empty()) return std::nullopt;
    return School{name, id};
}

void SearchSchoolPage::build() {
    PageWindow& window = context_.window();
    saveBtn_.onTap([this] { didClickSave(); });
    window.add(VStack{TitleBar(context_, "填写学校").trailing(saveBtn_).minHeight(69), searchField(), resultList(),
                      noticeView_}
                   .fillParent()
                   .onTap([&window] { window.endEditing(); }));
    resetListViewToDefault();
    changeSaveBtn();

    checkCanSave([this](const HttpResult& result) {
        if (result.success) trySelectSchool();
    });
    if (!context_.isIOS()) window.onDestroy([this] { gotoNext(); });
    window.onAppear([this] { tryToast(); });
    context_.track("school_base_pageshow", {{"source", sourceStr_}});
}

View SearchSchoolPage::searchField() {
    // The offered name goes in before the handler, so that it starts no search.
    editText_.text(input_.text("_schoolName"))
        .font(16)
        .placeholder("请输入关键词搜索你的学校")
        .placeholderColor(TEXT_DISABLED)
        .cursorColor(ACCENT)
        .returnKey(ReturnKey::Search)
        .onChange([this](const std::string& text) { editTextViewDidEndChange(text); })
        .onReturn([this] { context_.window().endEditing(); });
    ivClear_.hidden(editText_.text().empty());
    return fieldBox().add(editText_.fillParent().padding(0, 65, 0, 15), ivClear_).marginBottom(10);
}

View SearchSchoolPage::resultList() {
    return tableView_.rowCount([this] { return cellList_.size(); })
        .reuseId([this](int row) { return cellList_.map(row).text(KEY_USE_ID); })
        .cell<SchoolCell>(TYPE_SCHOOL, [this](SchoolCell& cell, int row) { cell.fillData(cellList_.map(row)); })
        .cell<NoticeCell>(TYPE_NOTICE, [](NoticeCell&, int) {})
        .onSelect([this](int row) { selectRow(cellList_.map(row)); })
        .onDragBegin([this] { context_.window().endEditing(); })
        .fillParent()
        .padding(0, 0, context_.window().safeArea().bottom, 0);
}

void SearchSchoolPage::tryToast() {
    if (!std::exchange(hasShowToast_, true)) toastUnlessEmpty(context_, input_.text("toast"));
}

void SearchSchoolPage::editTextViewDidEndChange(const std::string& text) {
    initSchoolModel_.reset();
    setSaveBtnEnabled(false);
    // The page itself writing the chosen name: choosing enables the button afterwards.
    if (selectedSchoolModel_ && selectedSchoolModel_->name == text) return;

    selectedSchoolModel_.reset();
    ivClear_.hidden(text.empty());
    if (!text.empty()) return searchSchool(text);
    resetListViewToDefault();
    changeSaveBtn();
}

void SearchSchoolPage::searchSchool(const std::string& keyword) {
    httpClient_.post(SEARCH_SCHOOL_URL, {{"keyword", keyword}}, [this, keyword](const HttpResult& result) {
        const bool isOutdated = selectedSchoolModel_ || keyword != editText_.text();
        if (result.success && !isOutdated) showResults(result.response.array("data"));
    });
}

void SearchSchoolPage::showResults(const Array& schools) {
    cellList_.removeAll();
    for (Map& school : schools.maps()) {
        cellList_.add(school.put(KEY_USE_ID, TYPE_SCHOOL));
    }
    if (!schools.empty()) cellList_.add(Map{{KEY_USE_ID, TYPE_NOTICE}});
    tableView_.gone(schools.empty()).reload();
    noticeView_.gone(!schools.empty());
}

void SearchSchoolPage::resetListViewToDefault() {
    cellList_.removeAll();
    tableView_.gone().reload();
    noticeView_.gone();
}

void SearchSchoolPage::selectRow(const Map& row) {
    if (row.text(KEY_USE_ID) != TYPE_SCHOOL) return;
    const std::optional<School> school = School::of(row.text("schoolName"), row.get("schoolId"));
    if (!school) return context_.toast().show(SEARCH_AGAIN);
    selectSchool(*school);
}

void SearchSchoolPage::selectSchool(const School& school) {
    selectedSchoolModel_ = school;
    context_.window().endEditing();
    editText_.text(school.name);
    resetListViewToDefault();
    changeSaveBtn();
}

bool SearchSchoolPage::canSaveEmpty() const {
    return check_ && check_->canEmpty && editText_.text().empty();
}

void SearchSchoolPage::changeSaveBtn() {
    setSaveBtnEnabled(selectedSchoolModel_ || canSaveEmpty());
}

void SearchSchoolPage::setSaveBtnEnabled(bool isEnabled) {
    saveBtn_.enabled(isEnabled).background(isEnabled ? ACCENT : OUTLINE).color(isEnabled ? BLACK : TEXT_DISABLED);
}

void SearchSchoolPage::checkCanSave(HttpClient::Completion then) {
    auto end = [this, then = std::move(then)](const HttpResult& result) {
        if (result.success) {
            const Map data = result.data();
            check_ = Check{data.integer("next") == 1, data.integer("canEmpty") == 1, data.text("msg")};
            changeSaveBtn();
        }
        then(result);
    };
    httpClient_.post(CHECK_CAN_SAVE_URL, {}, std::move(end));
}

void SearchSchoolPage::trySelectSchool() {
    if (const std::optional<School> offered = std::exchange(initSchoolModel_, std::nullopt)) selectSchool(*offered);
}

void SearchSchoolPage::didClickSave() {
    if (check_) return trySave(*check_);
    context_.toast().showLoading();
    checkCanSave([this](const HttpResult& result) {
        context_.toast().endLoading();
        if (!result.success) return context_.toast().show(failureMessage(result));
        trySave(*check_);
    });
}

void SearchSchoolPage::trySave(const Check& check) {
    if (check.canSave) {
        saveConfirm(check.message.empty() ? SAVE_WARNING : check.message);
    } else {
        context_.toast().show(check.message.empty() ? SAVE_REFUSAL : check.message);
    }
}

void SearchSchoolPage::saveConfirm(std::string_view warning) {
    KVAlert(context_)
        .setAlert("提示", warning, AlertStyle::Alert)
        .addAction("取消", ActionStyle::Cancel)
        .addAction("确认", ActionStyle::Default, [this] { updateSchool(); })
        .show();
}

void SearchSchoolPage::updateSchool() {
    // Typing while the check was out drops the choice, and that must not pass for a removal.
    if (!selectedSchoolModel_ && !canSaveEmpty()) return context_.toast().show(SEARCH_AGAIN);

    const std::optional<School> school = selectedSchoolModel_;
    // Every parameter of the profile update is text, whatever type the search gave the id.
    const Map params{{"pageSource", sourceStr_}, {"school", school ? school->id.toText() : EMPTY_SCHOOL}};
    context_.toast().showLoading();
    httpClient_.post(UPDATE_SCHOOL_URL, params, [this, school](const HttpResult& result) {
        context_.toast().endLoading();
        if (!result.success) return showSaveFailure(failureMessage(result));
        finishSave(school, result.data());
    });
}

void SearchSchoolPage::showSaveFailure(const std::string& message) {
    if (!context_.isIOS()) return context_.toast().show(message);
    context_.after(1, [this, message] { context_.toast().show(message); });
}

void SearchSchoolPage::finishSave(const std::optional<School>& saved, const Map& data) {
    // Lets the profile show its one-time tip about the school again.
    if (!saved) context_.native().preferences().save("showSchoolTop", "0");

    const Map prompt = data.map("publicGuidePop");
    nextRoute_ = friendUpdateRoute(data.text("showFriendUpdate"), prompt);
    if (!nextRoute_.empty()) {
        nextAnimation_ = Animation::BottomToTop;
    } else if (!prompt.empty()) {
        nextRoute_ = feedPublicRoute(prompt);
    }
    toastUnlessEmpty(context_, data.text("showToast"));
    postSaveCompleteNotification(saved);

    // Android leads on only once this window is destroyed.
    if (context_.isIOS()) gotoNext();
    context_.navigator().close();
}

void SearchSchoolPage::postSaveCompleteNotification(const std::optional<School>& saved) {
    Map payload{{"source", sourceStr_}};
    if (saved) payload.put("schoolName", saved->name).put("schoolId", saved->id);
    postEvent(context_, SCHOOL_UPDATE_COMPLETE, NATIVE + ZQ + ZYL, payload);
}

void SearchSchoolPage::gotoNext() {
    if (!nextRoute_.empty()) context_.navigator().openAndClose(nextRoute_, nextAnimation_);
}

}  // namespace kovira::schools::schoolsearch
