#pragma once

#include <cstdint>
#include <vector>

#include "pages/common/kit.h"
#include "pages/personal/PersonalCenter/personalCenter/settings_row.h"

namespace kovira::personal::personalcenter::home {

/// The settings home. It sends no request: all that it shows comes from the native app.
class KVPersonalCenter {
public:
    explicit KVPersonalCenter(Context& context);

    void build();

private:
    void initListAdapter();
    void reloadData();

    void initData();
    void initWidget();
    void initAppVersion();
    void initAppCache();
    void initTestFlight();
    void initZylDebug();
    void showCacheSize(std::int64_t bytes);

    void select(const SettingsRow& row);
    void showInstallWidget();
    void showClearCache();
    void gotoPagePage(const std::string& pageName, std::string_view source = "zyl");
    void gotoWeb(const std::string& url);

    /// Only for a row that is in the list.
    SettingsRow& rowOf(CellType cellType);
    void removeRow(CellType cellType);
    std::string appConfig(std::string_view key, int group, std::string_view fallback = {}) const;

    Context& context_;
    std::vector<SettingsRow> listData_;
    List listView_;
    /// The cache's red dot needs no more showing. Showing it here only keeps it away the next time.
    bool hasSeen_;
    /// Counts the size reads and the clearings. A size that one of them has overtaken is out of date.
    int cacheRevision_ = 0;
};

}  // namespace kovira::personal::personalcenter::home
