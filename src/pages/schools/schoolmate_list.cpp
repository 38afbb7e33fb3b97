/*
 * Lets the user tick friends in a picker and sends the ticked ones to the server. The list is
 * fetched once into `listData_`, which the picker shows, and each tap flips a mark on a row of
 * that list. With nobody to propose, a placeholder row takes their place, and the button can lead
 * to an invitation instead of an upload.
 */
#include "pages/schools/schoolmate_list.h"

#include "host/native/kv_feedback.h"
#include "pages/common/toast.h"
#include "pages/schools/routes.h"

namespace kovira::schools {
namespace {

constexpr const char* SCHOOLMATE_LIST_URL = "ext/kovira/user/schoolmates";
constexpr const char* SCHOOLMATE_LIST_UPDATE_URL = "ext/kovira/user/updateFriendSchool";

constexpr const char* NO_DATA = "schoolmate_nodata";
constexpr const char* USER_CELL = "schoolmate_user";

constexpr const char* DEFAULT_TITLE = "谁是你的校友？";

}  // namespace

void SchoolmateList::build() {
    picker_.build({.title = DEFAULT_TITLE,
                   .userType = USER_CELL,
                   .noDataType = NO_DATA,
                   .onSelect = [this](int row) { selectCell(row); },
                   .onComplete = [this] { completeAction(); },
                   .hasGround = !context_.isIOS()});
    // The picker is built before the request goes out, since either outcome writes into it.
    httpClient_.post(SCHOOLMATE_LIST_URL, {}, [this](const HttpResult& result) {
        if (result.success) return handleSuccessData(result.data());
        handleFailData();
    });
    // Tied to the window's end and not to the upload, so leaving without a choice leads on as
    // well.
    context_.window().onDestroy([this] { gotoFeedPublic(); });
}

void SchoolmateList::handleSuccessData(const Map& data) {
    picker_.setTitle(data.text("title", DEFAULT_TITLE));
    for (Map& row : data.array("list").maps()) {
        listData_.add(row.put("type", USER_CELL));
    }
    showRows();
}

void SchoolmateList::handleFailData() {
    showRows();
}

void SchoolmateList::showRows() {
    // From here on the list holds at least one row, so its size no longer tells whether there are
    // friends. The later checks ask the picker instead.
    if (listData_.empty()) listData_.add(Map{{"type", NO_DATA}});
    picker_.resetListView(listData_);
    updateCompleteButton();
    context_.track("add_school_help_windowshow", {{"friend_id", userIdsValue(listData_.maps())}});
}

void SchoolmateList::selectCell(int row) {
    context_.native().feedback().impactOccurred(0);
    const Map tapped = listData_.map(row);
    // The mark has to reach the row inside `listData_` through `tapped`, because selectedRows()
    // reads it from the list.
    setSelectItem(tapped, !isSelectItem(tapped));
    picker_.reloadRow(row);
    updateCompleteButton();
}

void SchoolmateList::updateCompleteButton() {
    if (picker_.isEmpty()) return picker_.completeButton().setEmpty();
    // One ticked row is enough, and unticking the last one disables the button again.
    picker_.completeButton().setCanComplete(!selectedRows().empty());
}

std::vector<Map> SchoolmateList::selectedRows() const {
    std::vector<Map> rows = listData_.maps();
    // Works on a local vector, so the unticked rows stay in the list.
    std::erase_if(rows, std::not_fn(isSelectItem));
    return rows;
}

void SchoolmateList::completeAction() {
    if (picker_.isEmpty()) {
        context_.navigator().open({"InviteAlertViewController", {{"logSource", "feed_can_seen"}}});
    } else {
        uploadSchoolmate();
    }
}

void SchoolmateList::uploadSchoolmate() {
    const Map params{{"friends", userIdsValue(selectedRows())}};
    context_.toast().showLoading();
    httpClient_.post(SCHOOLMATE_LIST_UPDATE_URL, params, [this](const HttpResult& result) {
        // Ends the loading sign before the outcome is looked at, so that a failure leaves the page
        // usable with its ticks in place.
        context_.toast().endLoading();
        if (result.success) return context_.navigator().close();
        // The error map's message, which a call without an answer has too.
        toastUnlessEmpty(context_, result.error.text("em"));
    });
}

void SchoolmateList::gotoFeedPublic() {
    const Map content = context_.window().extraInitMap();
    // An opener that passed nothing gets no page after this one.
    if (!content.empty()) context_.navigator().open(feedPublicRoute(content));
}

}  // namespace kovira::schools
