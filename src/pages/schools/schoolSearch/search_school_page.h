#pragma once

#include "pages/common/editor_controls.h"
#include "pages/common/kit.h"
#include "pages/schools/schoolSearch/result_cells.h"

namespace kovira::schools::schoolsearch {

/// Finds the user's school by keyword and saves it, or removes the saved one, as far as the server allows either.
class SearchSchoolPage {
public:
    explicit SearchSchoolPage(Context& context) : context_(context) {}

    void build();

private:
    struct School {
        /// Nothing unless it has both a name and an id.
        static std::optional<School> of(const std::string& name, const Value& id);

        std::string name;
        /// Goes back to the server as it came, text or number.
        Value id;
    };

    /// What the server lets the user do.
    struct Check {
        bool canSave = false;
        bool canEmpty = false;
        /// Replaces the page's own warning or refusal.
        std::string message;
    };

    // Building.
    View searchField();
    View resultList();
    void tryToast();

    // Searching and choosing.
    void editTextViewDidEndChange(const std::string& text);
    void searchSchool(const std::string& keyword);
    void showResults(const Array& schools);
    void resetListViewToDefault();
    void selectRow(const Map& row);
    void selectSchool(const School& school);
    bool canSaveEmpty() const;
    void changeSaveBtn();
    void setSaveBtnEnabled(bool isEnabled);

    // Saving.
    /// Calls back however the check ended, a call without an answer too.
    void checkCanSave(HttpClient::Completion then);
    void trySelectSchool();
    void didClickSave();
    void trySave(const Check& check);
    void saveConfirm(std::string_view warning);
    void updateSchool();
    void showSaveFailure(const std::string& message);

    // Leaving.
    void finishSave(const std::optional<School>& saved, const Map& data);
    void postSaveCompleteNotification(const std::optional<School>& saved);
    void gotoNext();

    Context& context_;
    HttpClient httpClient_{context_};
    Map input_ = context_.window().urlParams();
    std::string sourceStr_ = input_.text("source");
    bool hasShowToast_ = false;

    Array cellList_;
    /// The opener's offer. The silent check chooses it, unless the user has typed by then.
    std::optional<School> initSchoolModel_ = School::of(input_.text("_schoolName"), input_.text("_schoolId"));
    std::optional<School> selectedSchoolModel_;
    /// The answer of the latest check that succeeded.
    std::optional<Check> check_;
    /// Where a save leads. Empty until then, and when it leads nowhere.
    Route nextRoute_;
    Animation nextAnimation_ = Animation::Default;

    Label saveBtn_ = saveButton();
    TextInput editText_;
    View ivClear_ = clearButton(editText_);
    List tableView_;
    NoticeView noticeView_{context_};
};

}  // namespace kovira::schools::schoolsearch
