/*
 * Declares one object that implements six service interfaces for a page, on a private StandIn base
 * that supplies the journal, the delays and the app's facts. The calls are not all independent:
 * uploadContact() can change what hasContactReadPermission() returns.
 */
#pragma once

#include "desktop/native/stand_in.h"
#include "host/native/clipboard.h"
#include "host/native/kv_contact_helper.h"
#include "host/native/kv_disk_manager.h"
#include "host/native/kv_feedback.h"
#include "host/native/kv_share_util.h"
#include "host/native/kv_widget_manage.h"

namespace kovira::desktop {

/// The phone's own services, and the way out to other apps.
class PhoneStandIn final : private StandIn,
                           public Clipboard,
                           public KVContactHelper,
                           public KVDiskManager,
                           public KVFeedback,
                           public KVShareUtil,
                           public KVWidgetManage {
public:
    using StandIn::StandIn;

    void setText(std::string_view text) override;

    bool hasContactReadPermission() override;
    // The callback may be empty here.
    void uploadContact(bool userTriggered, std::function<void(bool success)> callback) override;

    // The callback must not be empty, since it is called without a check. The same holds for
    // deleteCache().
    void getCacheSize(std::function<void(std::int64_t bytes)> callback) override;
    void deleteCache(std::function<void()> callback) override;

    void impactOccurred(int style) override;

    // The caller gets no result; only a message tells the user how it ended.
    void shareCode(std::string_view source, std::string_view channel, std::string_view dataJson,
                   std::string_view logJson) override;

    bool isInstalled() override;
};

}  // namespace kovira::desktop
