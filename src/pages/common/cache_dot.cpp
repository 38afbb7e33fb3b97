#include "pages/common/cache_dot.h"

#include <charconv>

#include "host/native/kv_app_config.h"
#include "host/native/native.h"
#include "host/shell/context.h"

namespace kovira {
namespace {

constexpr int CACHE_GROUP = 102;
constexpr double DEFAULT_RED_CACHE_SIZE = 200;

}  // namespace

double showRedCacheSize(Context& context) {
    const std::string size = context.native().appConfig().getAppConfigWithMark(CACHE_GROUP).text("red_cache_size");
    // A text that is no number leaves the default.
    double megabytes = DEFAULT_RED_CACHE_SIZE;
    std::from_chars(size.data(), size.data() + size.size(), megabytes);
    return megabytes;
}

}  // namespace kovira
