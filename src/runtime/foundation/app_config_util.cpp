/*
 * Composes the addresses of page bundles: getDomain joins the selected host and the project path,
 * and EntryAddress::url adds the entry's path and query to such a domain.
 */
#include "runtime/foundation/app_config_util.h"

#include <sstream>

#include "host/native/kv_app_config.h"
#include "host/native/native.h"
#include "host/shell/context.h"
#include "host/value/text.h"

namespace kovira {
namespace {

constexpr int PAGE_HOST_GROUP = 67;
constexpr const char* PROJECT_PATH = "/fep/vaku/KoviraZylProject";

}  // namespace

bool AppConfigUtil::isInner() const {
    // A missing setting reads as "0", so production is the default and only "1" selects the test
    // host.
    return context_.native().appConfig().getAppConfigWithMark(PAGE_HOST_GROUP).text("Intranet_environment", "0") == "1";
}

std::string AppConfigUtil::getDomain() const {
    return isInner() ? context_.addresses().testPageHost + PROJECT_PATH : productionDomain();
}

std::string AppConfigUtil::productionDomain() const {
    return context_.addresses().pageHost + PROJECT_PATH;
}

std::string AppConfigUtil::pHeightStrIOSAndroid(double originHeight) const {
    // On iOS a content of 300 with an indicator of 34 gives 334; elsewhere it stays 300.
    return Value(originHeight + (context_.isIOS() ? context_.device().homeIndicatorHeight : 0)).toText();
}

std::string EntryAddress::url(std::string_view domain, const Map& query) const {
    // Folder RegisterShare, module indexNuv and id 1003743 give
    // /RegisterShare/v-/1.x/sources/indexNuv.zyl?_bid=1003743 after the domain. As _bid opens the
    // query, each further pair can start with '&'.
    std::ostringstream url;
    url << domain << '/' << folder << "/v-/" << majorVersion << ".x/sources/" << module << ending
        << "?_bid=" << bundleId;
    for (const auto& [key, value] : query) {
        url << '&' << percentEncode(key) << '=' << percentEncode(value.toText());
    }
    return url.str();
}

}  // namespace kovira
