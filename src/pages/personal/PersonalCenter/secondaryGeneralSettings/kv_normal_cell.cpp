/*
 * Shows one setting and passes on the taps on its switch. setData fills the views from the
 * server's item, and actionCallBack sets who hears of a tap.
 */
#include "pages/personal/PersonalCenter/secondaryGeneralSettings/kv_normal_cell.h"

#include <utility>

#include "runtime/nuv/interp.h"

namespace kovira::personal::personalcenter::switches {

void KVNormalCell::build(Cell cell) {
    cell.add(HStack{VStack{titleLabel_, subtitleLabel_}.spacing(4).weight(1), switch_.marginLeft(ROW_INSET)}
                 .alignChildren(CenterVertical)
                 .width(MatchParent)
                 .margins(14, ROW_INSET, 14, ROW_INSET));
}

void KVNormalCell::setData(const Map& item) {
    const std::string desc = item.text("desc");
    titleLabel_.text(item.text("title"));
    // An empty description takes no space, and a later item that has one brings the label back.
    subtitleLabel_.text(desc).gone(desc.empty());
    // Only 1 means on; any other number shows the switch as off.
    switch_.setStatus(item.integer("value") == 1);
}

void KVNormalCell::actionCallBack(std::function<void(bool)> callback) {
    switch_.setTapCallback([callback = std::move(callback)](bool isOn) {
        nuv::println(isOn);
        callback(isOn);
    });
}

}  // namespace kovira::personal::personalcenter::switches
