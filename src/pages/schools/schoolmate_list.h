#pragma once

#include <vector>

#include "host/shell/bundle.h"
#include "pages/common/avatar_picker/avatar_picker.h"
#include "pages/common/kit.h"

namespace kovira::schools {

/// Asks which of the user's friends attend the school that was just saved. Two bundles carry it.
class SchoolmateList {
public:
    static Presentation presentation() { return Presentation::sheet().withIndicator(); }

    explicit SchoolmateList(Context& context) : context_(context) {}

    void build();

private:
    void handleSuccessData(const Map& data);
    /// A refusal or a call without an answer: nobody to propose, under the title the page started with.
    void handleFailData();
    void showRows();
    void selectCell(int row);
    void updateCompleteButton();
    std::vector<Map> selectedRows() const;
    void completeAction();
    void uploadSchoolmate();
    void gotoFeedPublic();

    Context& context_;
    HttpClient httpClient_{context_};
    AvatarPicker picker_{context_};
    Array listData_;
};

}  // namespace kovira::schools
