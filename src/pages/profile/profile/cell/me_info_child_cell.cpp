/*
 * Fills the two buttons of the own profile and runs the red dot over the settings. The dot has two
 * sources: `showSettingRed` in the shared `ProfileHelper`, and the size of the cache. Opening the
 * settings uses up the first, so the next `setData` does not bring it back by itself.
 */
#include "pages/profile/profile/cell/me_info_child_cell.h"

#include "host/native/kv_disk_manager.h"
#include "pages/common/cache_dot.h"

namespace kovira::profile::profile {

void gotoEditInformation(Context& context) {
    context.navigator().open({"KVEditInformation", {{"source", "zyl"}}});
}

MeInfoChildCell::MeInfoChildCell(Context& context) : context_(context) {
    btnEditView_.add(Image(hostImage("/s1/u/ehbehgfg/ic_edit_profile.png")).size(78, 21)).onTap([this] {
        gotoEditInformation(context_);
    });
    btnSettingView_
        .add(Image(hostImage("/s1/u/ehbehgfg/ic_profile_setting.png")).size(18, 18).gravity(Center),
             redPointView_.gravity(Top | Right).margins(11, 14, 0, 0))
        .onTap([this] { openSettings(); });
}

void MeInfoChildCell::setData(const Map& /*profile*/) {
    redPointView_.hidden(helper_.showSettingRed != "1");
    // Comes after the line above, since it can only add the dot, never hide it.
    updateRedDotView();
}

void MeInfoChildCell::updateRedDotView() {
    if (context_.utility().getSystemBoolean(HAS_SEE_CACHE_FUNCTION, false)) return;
    context_.native().diskManager().getCacheSize([this](std::int64_t bytes) {
        if (static_cast<double>(bytes) / MEGABYTE > showRedCacheSize(context_)) redPointView_.hidden(false);
    });
}

void MeInfoChildCell::openSettings() {
    redPointView_.hidden();
    Map param{{"source", "zyl"}};
    // Text that does not parse is sent as an empty map.
    if (!helper_.extraInfo.empty()) param.put("extraInfo", parseMap(helper_.extraInfo).value_or(Map()));
    context_.navigator().open({"KVPersonalSettingCenter", param});
    helper_.showSettingRed.clear();
    helper_.extraInfo.clear();
}

}  // namespace kovira::profile::profile
