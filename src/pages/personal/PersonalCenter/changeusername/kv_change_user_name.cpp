/*
 * Sets up one name editor for two uses, the user's own nickname or the remark for a friend. Each
 * mode gives the editor its texts and a save action, and both saves go through `trySave`, which
 * sends the request and, on success, runs the mode's follow-up and closes the page.
 */
#include "pages/personal/PersonalCenter/changeusername/kv_change_user_name.h"

#include <utility>

#include "pages/common/event_names.h"
#include "pages/common/signed_in_user.h"
#include "pages/personal/PersonalCenter/blocking_request.h"
#include "runtime/nuv/interp.h"

namespace kovira::personal::personalcenter {

void KVChangeUserName::build() {
    NameEditor::Options options = urlParams_.text("showType") == "ChangeNoteName" ? noteNameMode() : userNameMode();
    options.hasClearIcon = true;
    context_.make<NameEditor>(std::move(options)).build();
}

// `accepts` turns down an empty or unchanged name, and looks the current name up at each call.
NameEditor::Options KVChangeUserName::userNameMode() {
    return {
        .title = "修改昵称",
        .placeholder = "请设置昵称",
        .text = signedInUser(context_).name,
        .accepts = [this](const std::string& name) { return !name.empty() && name != signedInUser(context_).name; },
        .onSave = [this](const std::string& name) { saveUserName(name); },
    };
}

NameEditor::Options KVChangeUserName::noteNameMode() {
    return {
        .title = "设置备注",
        .placeholder = "请设置备注",
        .text = urlParams_.text("remark"),
        .onSave = [this](const std::string& remark) { saveNoteName(remark); },
    };
}

void KVChangeUserName::saveUserName(const std::string& name) {
    trySave({"/ext/kovira/user/updateV2", {{"name", name}}}, [this, name] { userNameUpdateDone(name); });
}

void KVChangeUserName::saveNoteName(const std::string& remark) {
    // One map serves as request and event payload, so listeners learn the new remark and whose it
    // is.
    const Map change{{"remark", remark}, {"remoteId", urlParams_.text("remoteId")}};
    trySave({"/ext/kovira/relation/setRemark", change},
            [this, change] { postEvent(context_, USER_INFORMATION_UPDATE_REMARK, ALL_RUNTIMES, change); });
}

void KVChangeUserName::trySave(const BlockingRequest& request, std::function<void()> updateDone) {
    nuv::println("保存");
    request.send(context_, [this, updateDone = std::move(updateDone)](const HttpResult& result) {
        // The request has already shown the failure, and the page stays open.
        if (!result.success) return;
        nuv::println("修改成功");
        updateDone();
        context_.navigator().close();
    });
}

void KVChangeUserName::userNameUpdateDone(const std::string& name) {
    Map profile = context_.utility().userProfileMap();
    // The changed `userinfo` goes back into the whole profile, so that the other fields are kept.
    // The save comes before the event, on which the edit page reads the user again.
    profile.put("userinfo", profile.map("userinfo").put("name", name));
    context_.utility().saveUserProfileMap(profile);
    postEvent(context_, USER_INFORMATION_UPDATE_COMPLETE, ALL_RUNTIMES);
}

}  // namespace kovira::personal::personalcenter
