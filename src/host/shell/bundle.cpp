#include "host/shell/bundle.h"

#include "host/value/json.h"

namespace kovira {

PageInput PageInput::fromRoute(const Map& param) {
    return {param.map("extraInfo").clone(),
            parseMap(param.text("extraInitMapStr")).value_or(param.map("extraInitMap").clone())};
}

PageInput PageInput::asUrlParams(const Map& param) {
    const PageInput usual = fromRoute(param);
    return {param.clone().putAll(usual.urlParams), usual.extraInitMap};
}

PageInput PageInput::asInitMap(const Map& param) {
    const PageInput usual = fromRoute(param);
    return {usual.urlParams, param.clone().putAll(usual.extraInitMap)};
}

}  // namespace kovira
